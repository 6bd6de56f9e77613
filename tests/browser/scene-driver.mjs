// The scene driver as the browser tests run it: one command a line, one JSON answer each.
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import assert from "node:assert/strict";

export function startDriver(path) {
  const child = spawn(path, [], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["pipe", "pipe", "inherit"] });
  const answers = createInterface({ input: child.stdout });
  const waiting = [];
  answers.on("line", (line) => waiting.shift()?.(JSON.parse(line)));
  const send = (command) => new Promise((resolve) => { waiting.push(resolve); child.stdin.write(command + "\n"); });
  return { child, send };
}

// The command's answer, which must be a success.
export async function must(driver, command) {
  const answer = await driver.send(command);
  assert.equal(answer.ok, true, `${command}: ${JSON.stringify(answer)}`);
  return answer;
}
