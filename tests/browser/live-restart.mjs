// A spectator's page through a stop of the scorer's app: the driver, with the live page on, is
// killed mid-match; after 30 s of silence the page says since when the scorer is offline and greys
// the last score; the app started again on the same store resumes the match, the page comes back
// on the same address and the page follows it again by itself.
// Usage: node live-restart.mjs SCENE_DRIVER [SCREENSHOT_DIR]
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";
import { speaking } from "./languages.mjs";

const [driverPath, screenshotDir] = process.argv.slice(2);
const folder = mkdtempSync(join(tmpdir(), "rallymark-live-restart-"));
const store = join(folder, "store.sqlite");

function startDriver() {
  const child = spawn(driverPath, ["--store", store], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen", TMPDIR: folder },
    stdio: ["pipe", "pipe", "inherit"],
  });
  const answers = createInterface({ input: child.stdout });
  const waiting = [];
  answers.on("line", (line) => waiting.shift()?.(JSON.parse(line)));
  const send = (command) => new Promise((resolve) => { waiting.push(resolve); child.stdin.write(command + "\n"); });
  const must = async (...commands) => {
    let answer;
    for (const command of commands) {
      answer = await send(command);
      assert.equal(answer.ok, true, `${command}: ${JSON.stringify(answer)}`);
    }
    return answer;
  };
  return { child, must };
}

const stateOf = (page) => page.$eval("#state", (state) => state.textContent);

let first;
let second;
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-proxy-server"],
});
try {
  first = startDriver();
  await first.must("set-int Set 3", "set-int noOfPoints 25", "set-int CurrentSet 1", "set-int serve 1",
                   "set-int Originalserve 1", "set-str Team1Name EAGLES", "set-str Team2Name HAWKS",
                   "scene GamePlay", "tap liveClick", "wait 0.3", "tap liveCloseClick", "wait 0.3");
  const { url } = await first.must("live on");
  await first.must("tap team1Add", "wait 0.3", "tap team1Add", "wait 0.3");

  const page = await browser.newPage();
  await speaking(page, ["en-US", "en"]);
  await page.setViewport({ width: 420, height: 640 });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.score === "2-0", { timeout: 5000 });

  first.child.kill("SIGKILL");
  await new Promise((resolve) => first.child.once("exit", resolve));
  const killedAt = Date.now();
  await page.waitForFunction(() => document.body.classList.contains("offline"), { timeout: 45000 });
  const silentFor = Date.now() - killedAt;
  assert.ok(silentFor > 25000, `offline after only ${silentFor} ms`);
  assert.match(await stateOf(page), /^Scorer offline since \d\d:\d\d$/);
  assert.equal(await page.$eval("body", (body) => body.dataset.score), "2-0", "the last score stays");
  const opacity = await page.$eval(".board", (board) => Number(getComputedStyle(board).opacity));
  assert.ok(opacity < 0.6, `the old score is not greyed: opacity ${opacity}`);
  if (screenshotDir) await page.screenshot({ path: `${screenshotDir}/live-offline.png` });

  second = startDriver();
  await second.must("start", "wait 6.2", "tap resumeMatchClick", "wait 0.6");
  const back = await second.must("live on");
  assert.equal(back.url, url, "the page came back on the same address");
  await page.waitForFunction(() => !document.body.classList.contains("offline"), { timeout: 10000 });
  assert.equal(await stateOf(page), "Set 1");
  await second.must("tap team2Add", "wait 0.3");
  await page.waitForFunction(() => document.body.dataset.score === "2-1", { timeout: 5000 });
  console.log(`offline shown ${(silentFor / 1000).toFixed(1)} s after the kill; the page followed the resumed match`);
} finally {
  await browser.close();
  for (const driver of [first, second]) driver?.child.kill("SIGKILL");
  rmSync(folder, { recursive: true, force: true });
}
