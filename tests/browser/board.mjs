// Three courts, each played by its own scene driver and published to a Mosquitto of the test's own,
// appear together on the board page in headless Chromium, served by that broker, and follow play.
// Usage: node board.mjs SCENE_DRIVER BOARD_FOLDER
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import { createServer, connect } from "node:net";
import { mkdtempSync, copyFileSync, writeFileSync, rmSync, chmodSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";

const [driverPath, boardFolder] = process.argv.slice(2);

const freePort = () => new Promise((resolve) => {
  const probe = createServer().listen(0, "127.0.0.1", () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

const listening = (port) => new Promise((resolve) => {
  const socket = connect(port, "127.0.0.1", () => { socket.end(); resolve(true); });
  socket.on("error", () => resolve(false));
});

async function until(condition, what) {
  for (let tries = 0; tries < 100; ++tries) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error("timed out waiting for " + what);
}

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

const folder = mkdtempSync(join(tmpdir(), "rallymark-board-"));
// Started as root, Mosquitto serves the page as its own user.
chmodSync(folder, 0o755);
for (const file of ["index.html", "board.css", "board.js"]) copyFileSync(join(boardFolder, file), join(folder, file));
copyFileSync(join(boardFolder, "node_modules/mqtt/dist/mqtt.min.js"), join(folder, "mqtt.min.js"));
const [mqttPort, webPort] = [await freePort(), await freePort()];
writeFileSync(join(folder, "mosquitto.conf"), [
  `listener ${mqttPort} 127.0.0.1`, "allow_anonymous true",
  `listener ${webPort} 127.0.0.1`, "protocol websockets", `http_dir ${folder}`, ""].join("\n"));
const broker = spawn(process.env.MOSQUITTO ?? "/usr/sbin/mosquitto", ["-c", join(folder, "mosquitto.conf")], { stdio: "ignore" });
const drivers = [];
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-proxy-server"],
});
try {
  await until(() => listening(webPort), "the broker");
  const names = [["EAGLES", "HAWKS"], ["OWLS", "RAVENS"], ["SWANS", "CRANES"]];
  for (const [court, [team1, team2]] of names.entries()) {
    const driver = startDriver();
    drivers.push(driver);
    for (const command of ["set-int Set 3", "set-int noOfPoints 25", "set-int CurrentSet 1",
                           "set-int serve 1", "set-int Originalserve 1",
                           `set-str Team1Name ${team1}`, `set-str Team2Name ${team2}`, "scene GamePlay",
                           "tap liveClick", "wait 0.3", "tap boardSettingsClick", "wait 0.3",
                           "type brokerHost 127.0.0.1",
                           `type brokerPort ${mqttPort}`, `type courtName court${court + 1}`,
                           "tap boardClick", "wait 0.3", "tap liveCloseClick", "wait 0.3"])
      await driver.must(command);
    // Court N has team 1 N points ahead.
    for (let point = 0; point <= court; ++point) {
      await driver.must("tap addTeam1");
      await driver.must("wait 0.3");
    }
  }

  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 420 });
  await page.goto(`http://127.0.0.1:${webPort}/`);
  const scores = () => page.$$eval(".court", (cards) => cards.map((card) => `${card.dataset.court} ${card.dataset.score}`));
  await until(async () => (await scores()).join() === "court1 1-0,court2 2-0,court3 3-0", "three courts on the board");
  assert.equal(await page.$eval(".court[data-court=court2] .one .name", (name) => name.textContent), "OWLS");

  await drivers[1].must("tap addTeam2");
  await drivers[1].must("wait 0.3");
  // The driver's frames hand the message to the broker on libmosquitto's thread.
  await until(async () => { await drivers[1].must("frames 1"); return (await scores())[1] === "court2 2-1"; }, "court 2's point");
  if (process.env.RALLYMARK_SCREENSHOT_DIR)
    await page.screenshot({ path: join(process.env.RALLYMARK_SCREENSHOT_DIR, "board.png") });
} finally {
  await browser.close();
  for (const driver of drivers) driver.child.stdin.end();
  broker.kill();
  rmSync(folder, { recursive: true, force: true });
}
