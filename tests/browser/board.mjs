// Courts on the board page in headless Chromium at a hall screen's 1920 × 1080: three played by
// scene drivers of their own and five more published straight to the broker that scripts/board
// sets up (here on loopback, without logins), which also serves the page. Names that once shared a
// topic are two courts, each shown by its typed name and never cut; a killed court is marked
// offline with the time it was last seen; a viewer cannot publish.
// Usage: node board.mjs SCENE_DRIVER BOARD_FOLDER
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { createInterface } from "node:readline";
import { join, resolve } from "node:path";
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";
import { speaking } from "./languages.mjs";
import { publishingAs, startBoardBroker, until } from "./board-broker.mjs";

const [driverPath, boardFolder] = process.argv.slice(2);
const mqtt = createRequire(resolve(boardFolder, "package.json"))("mqtt");

function startDriver() {
  const child = spawn(driverPath, [], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["pipe", "pipe", "ignore"] });
  const waiting = [];
  createInterface({ input: child.stdout }).on("line", (line) => waiting.shift()?.(JSON.parse(line)));
  const send = (command) => new Promise((resolve) => { waiting.push(resolve); child.stdin.write(command + "\n"); });
  const must = async (command) => {
    const answer = await send(command);
    assert.equal(answer.ok, true, `${command}: ${JSON.stringify(answer)}`);
    return answer;
  };
  return { child, must };
}

// One MQTT client of node's, connected and ready.
const connected = (url, options = {}) => new Promise((resolve, reject) => {
  const client = mqtt.connect(url, { reconnectPeriod: 0, ...options });
  client.once("connect", () => resolve(client));
  client.once("error", reject);
});

const { mqttPort, webPort, stop: stopBroker } = await startBoardBroker(boardFolder);
const drivers = [];
const clients = [];
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-proxy-server"],
});
try {
  // "Court 1" and "Court-1" once had one topic.
  const played = [["Court 1", "EAGLES", "HAWKS"], ["Court-1", "OWLS", "RAVENS"], ["Centre Court", "SWANS", "CRANES"]];
  for (const [index, [court, team1, team2]] of played.entries()) {
    const driver = startDriver();
    drivers.push(driver);
    for (const command of ["set-int Set 3", "set-int noOfPoints 25", "set-int CurrentSet 1",
                           "set-int serve 1", "set-int Originalserve 1",
                           `set-str Team1Name ${team1}`, `set-str Team2Name ${team2}`, "scene GamePlay",
                           ...publishingAs(mqttPort, court)])
      await driver.must(command);
    // Court N has team 1 N points ahead.
    for (let point = 0; point <= index; ++point) {
      await driver.must("tap addTeam1");
      await driver.must("wait 0.3");
    }
  }
  // More courts of a big hall, as another court would publish them, with long names.
  const court = await connected(`mqtt://127.0.0.1:${mqttPort}`);
  clients.push(court);
  const others = [["Court 4", "Volleyball Club Eintracht Norderstedt", "TSV Hohenlinden-Süd"],
                  ["Court 5", "محبي الكرة الطائرة", "Oslo"], ["Court 6", "Λευκός Αετός", "Łódź"],
                  ["Court 7", "Ferencvárosi Torna Club", "Neptun"], ["Court 10", "Ajax", "Zwolle"]];
  for (const [index, [name, team1, team2]] of others.entries()) {
    const state = { court: name, set: 2, serve: 1, finished: false, timeout: null, at: new Date().toISOString(),
                    teams: [{ name: team1, score: 10 + index, setsWon: 1 }, { name: team2, score: 8, setsWon: 0 }] };
    // Court 4's first team is a saved one, with its shirt colour and short code.
    if (index === 0) Object.assign(state.teams[0], { colour: "#ffd600", code: "VCE" });
    const level = "court" + (index + 4) + "x";
    await court.publishAsync(`rallymark/${level}/state`, JSON.stringify(state), { retain: true, qos: 1 });
    await court.publishAsync(`rallymark/${level}/status`, "online", { retain: true, qos: 1 });
  }

  const page = await browser.newPage();
  await speaking(page, ["en-US", "en"]);
  await page.setViewport({ width: 1920, height: 1080 });
  await page.goto(`http://127.0.0.1:${webPort}/`);
  const cards = () => page.$$eval(".court", (all) => all.map((card) => `${card.dataset.name} ${card.dataset.score}`));
  await until(async () => (await cards()).length === 8, "eight courts on the board");
  const shown = await cards();
  for (const card of ["Centre Court 3-0", "Court 1 1-0", "Court-1 2-0"]) assert.ok(shown.includes(card), `${card} in ${shown}`);
  const names = shown.map((card) => card.replace(/ [\d-]+$/, ""));
  assert.ok(names.indexOf("Court 7") < names.indexOf("Court 10"), `not in the order of their numbers: ${names}`);
  assert.equal(await page.$eval(".court[data-name='Court-1'] .one .name", (name) => name.textContent), "OWLS");
  // A saved team's name that would wrap gives way to its code, in its shirt's colour; a name typed
  // by hand keeps the board's colour.
  const saved = await page.$eval(".court[data-name='Court 4']", (card) => ({
    name: card.querySelector(".one .name").textContent, colour: getComputedStyle(card.querySelector(".one .name")).color,
    other: getComputedStyle(card.querySelector(".two .name")).color }));
  assert.deepEqual(saved, { name: "VCE", colour: "rgb(255, 214, 0)", other: "rgb(61, 184, 255)" });

  await drivers[1].must("tap addTeam2");
  await drivers[1].must("wait 0.3");
  // The driver's frames hand the message to the broker on libmosquitto's thread.
  await until(async () => { await drivers[1].must("frames 1"); return (await cards()).includes("Court-1 2-1"); }, "court 2's point");

  // A viewer's forged court never reaches the board.
  const viewer = await connected(`ws://127.0.0.1:${webPort}/`);
  clients.push(viewer);
  await viewer.publishAsync("rallymark/forged/state", JSON.stringify({ court: "Forged", teams: [{ score: 1 }, { score: 2 }] }), { retain: true, qos: 1 });

  // A court killed without a word: the broker sends its last will.
  drivers[0].child.kill("SIGKILL");
  await until(() => page.$eval(".court[data-name='Court 1']", (card) => card.classList.contains("offline")), "court 1 offline");
  const presence = await page.$eval(".court[data-name='Court 1'] .presence", (mark) => mark.textContent);
  assert.match(presence, /^Offline · last seen \d\d:\d\d/);
  assert.equal((await cards()).length, 8, "a viewer published a court");
  // A board opened later knows it too, from the retained will, and the time of the court's last
  // state.
  const later = await browser.newPage();
  await speaking(later, ["en-US", "en"]);
  await later.goto(`http://127.0.0.1:${webPort}/`);
  await until(() => later.$eval(".court[data-name='Court 1'] .presence", (mark) => mark.textContent).catch(() => ""),
    "court 1 offline on a board opened later");
  assert.match(await later.$eval(".court[data-name='Court 1'] .presence", (mark) => mark.textContent),
    /^Offline · last seen \d\d:\d\d/);
  await later.close();

  // A board in a hall abroad speaks the browser's language: its own words only, never the courts'.
  for (const [languages, words] of [[["de-DE", "de"], { title: "Felder", offline: /^Offline · zuletzt \d\d:\d\d/, state: "Satz 2" }],
                                    [["ja"], { title: "コート", offline: /^オフライン · 最終 \d\d:\d\d/, state: "第2セット" }]]) {
    const abroad = await browser.newPage();
    await speaking(abroad, languages);
    await abroad.goto(`http://127.0.0.1:${webPort}/`);
    const presenceOf = () => abroad.$eval(".court[data-name='Court 1'] .presence", (mark) => mark.textContent).catch(() => "");
    await until(presenceOf, `court 1 offline on a board in ${languages[0]}`);
    assert.match(await presenceOf(), words.offline);
    assert.equal(await abroad.$eval("header h1", (title) => title.textContent), words.title);
    assert.equal(await abroad.$eval(".court[data-name='Court 4'] .state", (state) => state.textContent), words.state);
    // The name as the court sent it (a saved team's may show as its short code where it is long).
    assert.equal(await abroad.$eval(".court[data-name='Court 4'] .one .name", (name) => name.dataset.full ?? name.textContent),
                 "Volleyball Club Eintracht Norderstedt");
    await abroad.close();
  }

  // The hall's screen: every card on it, whole, and no name cut.
  if (process.env.RALLYMARK_SCREENSHOT_DIR)
    await page.screenshot({ path: join(process.env.RALLYMARK_SCREENSHOT_DIR, "board.png") });
  const layout = await page.evaluate(() => {
    const cut = [...document.querySelectorAll(".courtName, .team .name")]
      .filter((name) => name.scrollWidth > name.clientWidth + 1 || name.scrollHeight > name.clientHeight + 1)
      .map((name) => name.textContent);
    const boxes = [...document.querySelectorAll(".court")].map((card) => card.getBoundingClientRect());
    return { cut, bottom: Math.max(...boxes.map((box) => box.bottom)), right: Math.max(...boxes.map((box) => box.right)),
             height: boxes[0].height, columns: new Set(boxes.map((box) => box.left)).size };
  });
  assert.deepEqual(layout.cut, [], "names cut");
  assert.ok(layout.bottom <= 1080 && layout.right <= 1920, `off the screen: ${JSON.stringify(layout)}`);
  assert.ok(layout.columns >= 2 && layout.height >= 200, `not filling the screen: ${JSON.stringify(layout)}`);
} finally {
  await browser.close();
  for (const client of clients) client.end(true);
  for (const driver of drivers) driver.child.stdin.end();
  stopBroker();
}
