// A beach match on the spectators' pages in headless Chromium, beside an indoor one: the live page
// and the overlay show each pair in the order of its serve with the server marked, as the scorer's
// screen marks them, through a side-out of each team; the board shows the beach court's pairs (a
// saved pair's by their names) and the indoor court as it always looked. Every size and language of the pages keeps the players
// whole and readable.
// Usage: node beach-views.mjs SCENE_DRIVER BOARD_FOLDER [SCREENSHOT_DIR]
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import puppeteer from "puppeteer-core";
import { speaking } from "./languages.mjs";
import { startDriver, must } from "./scene-driver.mjs";
import { publishingAs, startBoardBroker, until } from "./board-broker.mjs";

const [driverPath, boardFolder, screenshotDir = process.env.RALLYMARK_SCREENSHOT_DIR] = process.argv.slice(2);
const mqtt = createRequire(resolve(boardFolder, "package.json"))("mqtt");

const setUp = (sets, points) => ["set-int Set " + sets, "set-int noOfPoints " + points, "set-int CurrentSet 1",
                                 "set-int serve 1", "set-int Originalserve 1"];
// Each pair in its serve order: the receivers turn once before their first serve, so DORA serves
// first for team 2. Hers is as long as an entry may be.
const dora = "DORA-MARIA-FERNANDA-SILVA";
const pairs = [["ANA", "CARA"], ["BEA", dora]];
const beachLineups = pairs.flatMap((pair, team) => pair.flatMap((player, index) => {
  const letter = team === 0 ? "A" : "B";
  const keys = [`rotationInitial${letter}${index + 1}`, `Team${letter}Name${index + 1}`];
  if (index === 0) keys.push(`Team${letter}Name7`);
  return keys.map((key) => `set-str ${key} ${player}`);
}));

// What a page shows of both sides: the players in order and the one marked as serving.
const playersShown = (view) => view.evaluate(() => [1, 2].map((team) => {
  const line = document.getElementById(`team${team}Players`);
  return { players: [...line.querySelectorAll(".player")].map((player) => player.textContent),
           server: line.querySelector(".player.server")?.textContent ?? null, hidden: line.hidden };
}));

// The screen's server: slot 1 of the serving team's court.
async function screenServer(driver) {
  const serve = (await must(driver, "get serve")).value;
  return (await must(driver, `dump gamePlayManager.${serve === 1 ? "rotationLeft1" : "rotationRight1"}`)).text;
}

// Nothing of the names and the players cut or off the page, and the players and the server's dot
// readable on their ground (4.5:1 for text, 3:1 for the mark).
const lookOf = (view, selectors, ground) => view.evaluate((selectors, ground) => {
  const channels = (colour) => colour.match(/[\d.]+/g).slice(0, 3).map(Number);
  const luminance = (colour) => {
    const [r, g, b] = channels(colour).map((value) => {
      const share = value / 255;
      return share <= 0.03928 ? share / 12.92 : ((share + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const contrast = (one, two) => {
    const [light, dark] = [luminance(one), luminance(two)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
  };
  const elements = [...document.querySelectorAll(selectors)].filter((element) => element.offsetParent !== null);
  const cut = elements.filter((element) => {
    const box = element.getBoundingClientRect();
    return element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1 ||
           box.right > innerWidth + 1 || box.bottom > innerHeight + 1 || box.left < -1;
  }).map((element) => element.textContent);
  const players = [...document.querySelectorAll(".player")].filter((player) => player.offsetParent !== null);
  const faint = players.filter((player) => contrast(getComputedStyle(player).color, ground) < 4.5).map((player) => player.textContent);
  const marks = [...document.querySelectorAll(".player.server")].map((player) => getComputedStyle(player, "::before"));
  const faintMarks = marks.filter((mark) => mark.content === "none" || contrast(mark.color, ground) < 3).map((mark) => mark.color);
  return { cut, faint, faintMarks, players: players.length };
}, selectors, ground);

const broker = await startBoardBroker(boardFolder);
const drivers = [];
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-proxy-server"],
});
try {
  const indoor = startDriver(driverPath);
  drivers.push(indoor);
  for (const command of [...setUp(3, 25), "set-str Team1Name OWLS", "set-str Team2Name RAVENS", "scene GamePlay",
                         ...publishingAs(broker.mqttPort, "Court 1")])
    await must(indoor, command);
  const beach = startDriver(driverPath);
  drivers.push(beach);
  for (const command of ["rules beach", ...setUp(3, 21), "set-int rotation 1", ...beachLineups,
                         "set-str Team1Name EAGLES", "set-str Team2Name HAWKS", "scene GamePlay",
                         ...publishingAs(broker.mqttPort, "Beach 2")])
    await must(beach, command);
  const { url } = await must(beach, "live on");
  const { url: indoorUrl } = await must(indoor, "live on");

  const page = await browser.newPage();
  await speaking(page, ["en-US", "en"]);
  await page.setViewport({ width: 420, height: 640 });
  const overlay = await browser.newPage();
  await speaking(overlay, ["en-US", "en"]);
  await overlay.setViewport({ width: 1920, height: 1080 });
  await page.goto(url);
  await overlay.goto(url + "overlay");
  const serverIs = (view, server) => view.waitForFunction(
    (server) => document.querySelector(".player.server")?.textContent === server, { timeout: 5000 }, server);

  // Team 1 serves first, ANA for it; each side-out hands the serve to the next of the other pair.
  for (const [point, server, orders] of [[null, "ANA", [["ANA", "CARA"], ["BEA", dora]]],
                                         ["addTeam2", dora, [["ANA", "CARA"], [dora, "BEA"]]],
                                         ["addTeam1", "CARA", [["CARA", "ANA"], [dora, "BEA"]]],
                                         ["addTeam2", "BEA", [["CARA", "ANA"], ["BEA", dora]]]]) {
    if (point) {
      await must(beach, `tap ${point}`);
      await must(beach, "wait 0.3");
    }
    assert.equal(await screenServer(beach), server, "the scorer's screen");
    for (const view of [page, overlay]) {
      await serverIs(view, server);
      const shown = await playersShown(view);
      assert.deepEqual(shown.map((side) => side.players), orders, `the pairs after ${point}`);
      assert.deepEqual(shown.map((side) => side.server), server === orders[0][0] ? [server, null] : [null, server]);
    }
  }

  // Every size of page and overlay, in languages of long and of wide words.
  const languages = [["en-US", "en"], ["de-DE", "de"], ["ja"], ["ru"]];
  const views = [["live", url, [[320, 568], [420, 640], [768, 1024], [1280, 800]], "main .team h1, .players", "rgb(11, 20, 38)"],
                 ["overlay", url + "overlay", [[1920, 1080], [1280, 720]], ".name > span", "rgb(10, 16, 30)"]];
  for (const [kind, address, viewports, selectors, ground] of views) {
    for (const language of languages) {
      const view = await browser.newPage();
      await speaking(view, language);
      for (const [width, height] of viewports) {
        await view.setViewport({ width, height });
        await view.goto(address + (kind === "overlay" && width < 1920 ? "?scale=0.75" : ""));
        await serverIs(view, "BEA");
        const look = await lookOf(view, selectors, ground);
        assert.deepEqual([look.cut, look.faint, look.faintMarks], [[], [], []], `${kind} ${width}×${height} ${language[0]}`);
        assert.equal(look.players, 4);
        if (screenshotDir && language[0] === "en-US")
          await view.screenshot({ path: join(screenshotDir, `beach-${kind}-${width}.png`) });
      }
      await view.close();
    }
  }

  // An indoor match's page shows no players.
  const indoorPage = await browser.newPage();
  await indoorPage.goto(indoorUrl);
  await indoorPage.waitForFunction(() => document.getElementById("team1Name").textContent === "OWLS", { timeout: 5000 });
  assert.deepEqual((await playersShown(indoorPage)).map((side) => side.hidden), [true, true]);
  assert.equal(await indoorPage.$eval("body", (body) => body.classList.contains("withPlayers")), false);

  // The board: the beach court's pairs with BEA serving, the indoor court as it was.
  const board = await browser.newPage();
  await speaking(board, ["en-US", "en"]);
  await board.setViewport({ width: 1920, height: 1080 });
  await board.goto(`http://127.0.0.1:${broker.webPort}/`);
  const cardOf = (name) => board.$eval(`.court[data-name='${name}']`, (card) => ({
    players: [...card.querySelectorAll(".team")].map((row) => [...row.querySelectorAll(".player")].map((player) => player.textContent)),
    server: card.querySelector(".player.server")?.textContent ?? null,
    pairs: card.classList.contains("withPlayers") })).catch(() => null);
  // A saved pair's players by their names, as another court publishes them.
  const saved = await mqtt.connectAsync(`mqtt://127.0.0.1:${broker.mqttPort}`, { reconnectPeriod: 0 });
  await saved.publishAsync("rallymark/beach3/state", JSON.stringify({
    court: "Beach 3", set: 1, serve: 1, finished: false, timeout: null, at: new Date().toISOString(),
    rules: { name: "beach", players: 2, fixedServeOrder: true },
    teams: [{ name: "LIONS", score: 3, setsWon: 0, players: ["7", "CARA"], playersNamed: ["7 ANA", "CARA"] },
            { name: "OSLO", score: 1, setsWon: 0, players: ["4", "9"] }] }), { retain: true, qos: 1 });
  await saved.endAsync();
  await until(async () => (await cardOf("Beach 2"))?.server === "BEA" && (await cardOf("Court 1")) !== null &&
                          (await cardOf("Beach 3")) !== null, "the courts on the board");
  assert.deepEqual(await cardOf("Beach 2"), { players: [["CARA", "ANA"], ["BEA", dora]], server: "BEA", pairs: true });
  assert.deepEqual(await cardOf("Court 1"), { players: [[], []], server: null, pairs: false });
  assert.deepEqual(await cardOf("Beach 3"), { players: [["7 ANA", "CARA"], ["4", "9"]], server: "7 ANA", pairs: true });
  for (const [width, height] of [[1920, 1080], [1280, 720], [800, 1280]]) {
    await board.setViewport({ width, height });
    await until(async () => (await lookOf(board, ".courtName, .team .name, .team .players", "rgb(22, 35, 61)")).cut.length === 0,
                `nothing cut on the board at ${width}×${height}`);
    const look = await lookOf(board, ".courtName, .team .name, .team .players", "rgb(22, 35, 61)");
    assert.deepEqual([look.faint, look.faintMarks], [[], []], `the board at ${width}×${height}`);
    if (screenshotDir) await board.screenshot({ path: join(screenshotDir, `beach-board-${width}.png`) });
  }
  // The beach court's next point reaches the board.
  await must(beach, "tap addTeam1");
  await must(beach, "wait 0.3");
  await until(async () => { await must(beach, "frames 1"); return (await cardOf("Beach 2"))?.server === "ANA"; },
              "the next server on the board");
} finally {
  await browser.close();
  for (const driver of drivers) driver.child.stdin.end();
  broker.stop();
}
