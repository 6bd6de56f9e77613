// Every court's retained state from the broker that serves this page, one card a court, live.
"use strict";

const courts = new Map();

function teamName(match, index) {
  return match.teams[index].name || "Team " + (index + 1);
}

function cardFor(court) {
  if (courts.has(court)) return courts.get(court);
  const card = document.getElementById("courtCard").content.firstElementChild.cloneNode(true);
  card.dataset.court = court;
  card.querySelector(".courtName").textContent = court;
  const list = document.getElementById("courts");
  const after = [...list.children].find((other) => other.dataset.court.localeCompare(court) > 0);
  list.insertBefore(card, after ?? null);
  courts.set(court, card);
  return card;
}

function render(court, match) {
  const card = cardFor(court);
  ["one", "two"].forEach((side, index) => {
    const row = card.querySelector("." + side);
    row.querySelector(".name").textContent = teamName(match, index);
    row.querySelector(".sets").textContent = String(match.teams[index].setsWon);
    row.querySelector(".score").textContent = String(match.teams[index].score);
    row.querySelector(".serve").hidden = match.finished || match.serve !== index + 1;
  });
  card.querySelector(".state").textContent = match.finished
    ? teamName(match, match.winner - 1) + " won the match"
    : match.timeout ? "Timeout " + teamName(match, match.timeout.team - 1) : "Set " + match.set;
  card.dataset.score = match.teams[0].score + "-" + match.teams[1].score;
}

const connection = document.getElementById("connection");
// The broker that serves the page, or the WebSocket address given as ?broker=wss://host:port/path.
const givenBroker = new URLSearchParams(location.search).get("broker");
const brokerUrl = givenBroker && /^wss?:\/\//.test(givenBroker) ? givenBroker : "ws://" + location.host + "/";
const client = mqtt.connect(brokerUrl, { reconnectPeriod: 2000 });
client.on("connect", () => {
  connection.textContent = "Live";
  client.subscribe("rallymark/+/state");
});
client.on("close", () => { connection.textContent = "Reconnecting…"; });
client.on("message", (topic, payload) => {
  const court = topic.split("/")[1];
  try {
    render(court, JSON.parse(payload.toString()));
  } catch (error) {
    console.warn("not a court's state on", topic);
  }
});
