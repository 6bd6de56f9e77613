// The live page and the overlay in headless Chromium follow a match that the scene driver plays:
// each shows the score, and each point reaches both within 200 ms of the scorer's tap taking effect.
// Usage: node live-page.mjs SCENE_DRIVER [SCREENSHOT_DIR]
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";
import { speaking } from "./languages.mjs";
import { startDriver, must } from "./scene-driver.mjs";

const [driverPath, screenshotDir] = process.argv.slice(2);
const pointLimitMs = 200;
const points = ["team1Add", "team2Add", "team1Add", "team1Add", "team2Add"];

const scoreOf = (page) => page.$eval("body", (body) => body.dataset.score ?? "");

async function scoreShown(page, score) {
  await page.waitForFunction((expected) => document.body.dataset.score === expected,
                             { polling: "mutation", timeout: 5000 }, score);
}

const driver = startDriver(driverPath);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-proxy-server"],
});
try {
  // The second set of a match whose first set EAGLES won.
  for (const command of ["set-int Set 3", "set-int noOfPoints 25", "set-int CurrentSet 2",
                         "set-int serve 1", "set-int Originalserve 1", "set-int ownTeamA 1",
                         "set-str Set31 25 : 21", "set-str hour31 00", "set-str min31 18", "set-str sec31 05",
                         "set-str Team1Name EAGLES", "set-str Team2Name HAWKS", "scene GamePlay"])
    await must(driver, command);
  const { url } = await must(driver, "live on");
  assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/$/);

  const page = await browser.newPage();
  await speaking(page, ["en-US", "en"]);
  await page.setViewport({ width: 420, height: 640 });
  const overlay = await browser.newPage();
  await speaking(overlay, ["en-US", "en"]);
  await overlay.setViewport({ width: 720, height: 160 });
  await page.goto(url);
  await overlay.goto(url + "overlay");
  for (const view of [page, overlay]) {
    await scoreShown(view, "0-0");
    assert.equal(await view.$eval("#team1Name", (name) => name.textContent), "EAGLES");
  }

  const score = [0, 0];
  let slowest = 0;
  for (const point of points) {
    score[point === "team1Add" ? 0 : 1] += 1;
    await must(driver, `tap ${point}`);
    // The point takes effect 0.3 s after the tap, within this wait's frames.
    await must(driver, "wait 0.3");
    const tookEffect = performance.now();
    await Promise.all([page, overlay].map((view) => scoreShown(view, `${score[0]}-${score[1]}`)));
    const took = performance.now() - tookEffect;
    slowest = Math.max(slowest, took);
    assert.ok(took < pointLimitMs, `a point took ${took.toFixed(1)} ms to reach the pages`);
  }
  assert.equal(await scoreOf(page), `${score[0]}-${score[1]}`);
  assert.equal(await page.$eval("#team1Sets", (sets) => sets.textContent), "1");
  assert.equal(await page.$$eval("#setRows tbody tr", (rows) => rows.length), 1);
  // The last point was team 2's, so team 2 serves.
  assert.equal(await page.$eval("#team2Serve", (marker) => marker.hidden), false);
  assert.equal(await page.$eval("#team1Serve", (marker) => marker.hidden), true);
  console.log(`slowest point to both pages: ${slowest.toFixed(1)} ms`);
  assert.equal(await page.$eval("#state", (state) => state.textContent), "Set 2");

  // A viewer's browser language, else English: the page's own words change, the match's never.
  for (const [languages, words] of [
    [["de-CH", "de"], { state: "Satz 2", sets: "Sätze", serve: "AUFSCHLAG", head: "Satz Dauer", lang: "de" }],
    [["ja-JP"], { state: "第2セット", sets: "セット", serve: "サーブ", head: "セット 時間", lang: "ja" }],
    [["pt"], { state: "Set 2", sets: "Sets", serve: "SAQUE", head: "Set Duração", lang: "pt-BR" }],
    [["cs", "fi"], { state: "Set 2", sets: "Sets", serve: "SERVE", head: "Set Time", lang: "en" }]]) {
    const abroad = await browser.newPage();
    await speaking(abroad, languages);
    await abroad.goto(url);
    await scoreShown(abroad, `${score[0]}-${score[1]}`);
    const shown = await abroad.evaluate(() => ({
      state: document.getElementById("state").textContent,
      sets: document.querySelector(".one .sets [data-text]").textContent,
      serve: document.getElementById("team2Serve").textContent,
      head: [...document.querySelectorAll("#setRows th[data-text]")].map((cell) => cell.textContent).join(" "),
      lang: document.documentElement.lang,
      name: document.getElementById("team1Name").textContent,
    }));
    assert.deepEqual(shown, { ...words, name: "EAGLES" }, `the page in ${languages}`);
    await abroad.close();
  }

  // A long name shrinks into its two lines' room, and both scores stay level.
  const longName = "KOMBINIERTE MANNSCHAFT A";
  await must(driver, `set-str Team1Name ${longName}`);
  await must(driver, "frames 1");
  await page.waitForFunction((name) => document.getElementById("team1Name").textContent === name,
                             { timeout: 5000 }, longName);
  const level = await page.evaluate(() => {
    const top = (id) => document.getElementById(id).getBoundingClientRect().top;
    const name = document.getElementById("team1Name");
    return { scores: top("team1Score") === top("team2Score"), fits: name.scrollHeight <= name.clientHeight + 1,
             size: parseFloat(getComputedStyle(name).fontSize) };
  });
  assert.ok(level.scores && level.fits, `a long name: ${JSON.stringify(level)}`);
  await must(driver, "set-str Team1Name EAGLES");
  await must(driver, "frames 1");
  await page.waitForFunction(() => document.getElementById("team1Name").textContent === "EAGLES",
                             { timeout: 5000 });

  // The score bug on a 1080p stream: its size and corner come from its address, and its sets and
  // points stand in columns whatever the names.
  await overlay.setViewport({ width: 1920, height: 1080 });
  const bugAt = async (query) => {
    await overlay.goto(url + "overlay" + query);
    await scoreShown(overlay, `${score[0]}-${score[1]}`);
    return overlay.$eval(".bug", (bug) => {
      const box = bug.getBoundingClientRect();
      const left = (id) => document.getElementById(id).getBoundingClientRect().left;
      return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width,
               setsAligned: left("team1Sets") === left("team2Sets"),
               scoresAligned: left("team1Score") === left("team2Score") };
    });
  };
  const plain = await bugAt("");
  assert.ok(plain.left < 100 && plain.top < 100, `the bug is not top left: ${JSON.stringify(plain)}`);
  assert.ok(plain.setsAligned && plain.scoresAligned, "the sets and the points are not in columns");
  const big = await bugAt("?scale=2&corner=bottom-right");
  assert.ok(Math.abs(big.width / plain.width - 2) < 0.1, `scale 2 made it ${big.width / plain.width} wide`);
  assert.ok(big.right > 1820 && big.bottom > 980, `the bug is not bottom right: ${JSON.stringify(big)}`);
  assert.equal(await overlay.$eval("#team2Serve", (marker) => getComputedStyle(marker).visibility), "visible");
  assert.equal(await overlay.$eval("#team1Serve", (marker) => getComputedStyle(marker).visibility), "hidden");

  if (screenshotDir) {
    await page.screenshot({ path: `${screenshotDir}/live.png` });
    // A light and a dark picture stand for the video under the bug.
    const frames = {
      light: "linear-gradient(160deg, #f4efe2 0%, #d8e4ea 45%, #c9d6b8 100%)",
      dark: "linear-gradient(160deg, #1b1d24 0%, #2c2f3a 50%, #10151c 100%)",
    };
    await overlay.goto(url + "overlay");
    await scoreShown(overlay, `${score[0]}-${score[1]}`);
    for (const [name, frame] of Object.entries(frames)) {
      await overlay.evaluate((background) => {
        document.documentElement.style.background = background;
        document.documentElement.style.height = "100%";
      }, frame);
      await overlay.screenshot({ path: `${screenshotDir}/overlay-${name}.png` });
    }
    await overlay.evaluate(() => { document.documentElement.style.background = ""; });
    await overlay.setViewport({ width: 640, height: 240 });
    await overlay.screenshot({ path: `${screenshotDir}/overlay.png`, omitBackground: true });
  }
} finally {
  await browser.close();
  driver.child.stdin.end();
}
