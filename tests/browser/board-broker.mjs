// The broker that scripts/board sets up (here on loopback, without logins), serving the board page
// beside it, for the browser tests of the board.
import { spawn, execFileSync } from "node:child_process";
import { createServer, connect } from "node:net";
import { mkdtempSync, copyFileSync, rmSync, chmodSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const freePort = () => new Promise((resolve) => {
  const probe = createServer().listen(0, "127.0.0.1", () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

const listening = (port) => new Promise((resolve) => {
  const socket = connect(port, "127.0.0.1", () => { socket.end(); resolve(true); });
  socket.on("error", () => resolve(false));
});

export async function until(condition, what) {
  for (let tries = 0; tries < 200; ++tries) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error("timed out waiting for " + what);
}

// The page's files and the broker in a folder of their own; `stop` ends the broker and removes it.
export async function startBoardBroker(boardFolder) {
  const folder = mkdtempSync(join(tmpdir(), "rallymark-board-"));
  // Started as root, Mosquitto serves the page as its own user.
  chmodSync(folder, 0o755);
  for (const file of ["index.html", "board.css", "board.js"]) copyFileSync(join(boardFolder, file), join(folder, file));
  copyFileSync(join(boardFolder, "node_modules/mqtt/dist/mqtt.min.js"), join(folder, "mqtt.min.js"));
  // The spectators' pages share their texts in every language, and how they show a side's players.
  for (const file of ["texts.js", "players.js"]) copyFileSync(join(boardFolder, "../live/web", file), join(folder, file));
  const [mqttPort, webPort] = [await freePort(), await freePort()];
  const brokerFolder = join(folder, "broker");
  execFileSync(join(boardFolder, "../scripts/lib/board-config"), [brokerFolder, folder, String(mqttPort), String(webPort)],
    { env: { ...process.env, RALLYMARK_BOARD_ADDRESS: "127.0.0.1" }, stdio: "ignore" });
  const broker = spawn(process.env.MOSQUITTO ?? "/usr/sbin/mosquitto", ["-c", join(brokerFolder, "mosquitto.conf")], { stdio: "ignore" });
  const stop = () => {
    broker.kill();
    rmSync(folder, { recursive: true, force: true });
  };
  try {
    await until(() => listening(webPort), "the broker");
  } catch (error) {
    stop();
    throw error;
  }
  return { mqttPort, webPort, stop };
}

// The scene driver's commands that publish its match to the broker as `court`, from the live
// panel's board settings, which are closed again after.
export const publishingAs = (mqttPort, court) => [
  "tap liveClick", "wait 0.3", "tap boardSettingsClick", "wait 0.3", "type brokerHost 127.0.0.1",
  `type brokerPort ${mqttPort}`, `type courtName ${court}`, "tap boardClick", "wait 0.3", "tap liveCloseClick", "wait 0.3"];
