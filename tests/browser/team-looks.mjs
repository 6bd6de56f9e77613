// A saved team on the live page and the overlay: its shirt colour where the pages draw the team's
// own, and its short code where its name is too long; the team typed by hand keeps the pages' own
// colour and its name.
// Usage: node team-looks.mjs SCENE_DRIVER
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";
import { startDriver, must } from "./scene-driver.mjs";

const [driverPath] = process.argv.slice(2);
// As long as a name may be (25), and of the widest letters.
const longName = "MMMMMMMMMMMMMMMMMMMMMMMMM";

const folder = mkdtempSync(join(tmpdir(), "team-looks-"));
const driver = startDriver(driverPath);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-proxy-server"],
});
try {
  const sheet = join(folder, "club.csv");
  writeFileSync(sheet, `number,name\nteam,${longName}\ncode,CDV\ncolour,#ffd600\n7,ANNA\n`);
  await must(driver, "start");
  await must(driver, "wait 7");
  await must(driver, `team import ${sheet}`);
  await must(driver, "type editText1 MMM");
  await must(driver, "tap suggestion1_0");
  await must(driver, "type editText2 HAWKS");
  for (const [button, seconds] of [["OnReadyClick", 0.6], ["serveTeamAClick", 0.6], ["serveOkClick", 0.6],
                                   ["choice1ServeClick", 0.6], ["choice1OkClick", 0.6],
                                   ["choice2ReceiverClick", 0.6], ["choice2OkClick", 0.6], ["rotationNoClick", 1]]) {
    await must(driver, `tap ${button}`);
    await must(driver, `wait ${seconds}`);
  }
  const { url } = await must(driver, "live on");

  const page = await browser.newPage();
  await page.setViewport({ width: 320, height: 640 });
  const overlay = await browser.newPage();
  await overlay.setViewport({ width: 1920, height: 1080 });
  await page.goto(url);
  await overlay.goto(url + "overlay");
  for (const view of [page, overlay]) {
    await view.waitForFunction(() => document.getElementById("team2Name").textContent === "HAWKS", { timeout: 5000 });
    const looks = await view.evaluate(() => {
      const colour = (selector) => {
        const element = document.querySelector(selector);
        const style = getComputedStyle(element);
        return element.classList.contains("chip") ? style.backgroundColor : style.color;
      };
      const chip = document.querySelector(".one .chip");
      return { name1: document.getElementById("team1Name").textContent,
               name2: document.getElementById("team2Name").textContent,
               colour1: colour(chip ? ".one .chip" : "#team1Name"),
               colour2: colour(chip ? ".two .chip" : "#team2Name") };
    });
    assert.equal(looks.name1, "CDV", "the long name gives way to the code");
    assert.equal(looks.name2, "HAWKS");
    assert.equal(looks.colour1, "rgb(255, 214, 0)", "the saved team's yellow shirt");
    assert.equal(looks.colour2, "rgb(61, 184, 255)", "the pages' own colour for a team typed by hand");
  }
} finally {
  await browser.close();
  driver.child.stdin.end();
  rmSync(folder, { recursive: true, force: true });
}
