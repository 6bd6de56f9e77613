// Every court's retained state and presence from the broker that serves this page, one card a
// court, live, laid out to fill the screen.
"use strict";

pageTexts.translatePage();
const courts = new Map();
const list = document.getElementById("courts");
const timeOfDay = new Intl.DateTimeFormat([], { hour: "2-digit", minute: "2-digit" });
// A card reads best about this much wider than tall: the grid takes the column count that makes
// the cards biggest at that shape, then stretches them to fill the screen.
const cardAspect = 2.2;
const smallestCardHeight = 150;

function teamName(match, index) {
  return match.teams[index].name || pageTexts.text("Team {number}", { number: index + 1 });
}

function cardFor(level) {
  if (courts.has(level)) return courts.get(level);
  const card = document.getElementById("courtCard").content.firstElementChild.cloneNode(true);
  card.dataset.court = level;
  card.dataset.name = level;
  card.querySelector(".courtName").textContent = level;
  list.append(card);
  courts.set(level, card);
  placeCards();
  return card;
}

// Courts in the order of their names, "Court 2" before "Court 10".
function sortCards() {
  const sorted = [...courts.values()].sort((a, b) =>
    a.dataset.name.localeCompare(b.dataset.name, undefined, { numeric: true }));
  sorted.forEach((card, index) => { if (list.children[index] !== card) list.insertBefore(card, list.children[index]); });
}

function placeCards() {
  const count = Math.max(courts.size, 1);
  const gap = parseFloat(getComputedStyle(list).rowGap) || 0;
  const width = list.clientWidth - parseFloat(getComputedStyle(list).paddingLeft) * 2;
  const height = window.innerHeight - list.getBoundingClientRect().top - gap;
  let best = { columns: 1, rows: count, shown: 0 };
  for (let columns = 1; columns <= count; ++columns) {
    const rows = Math.ceil(count / columns);
    const cardWidth = (width - gap * (columns - 1)) / columns;
    const shown = Math.min((height - gap * (rows - 1)) / rows, cardWidth / cardAspect);
    if (shown > best.shown) best = { columns, rows, shown };
  }
  const cardHeight = (height - gap * (best.rows - 1)) / best.rows;
  list.style.gridTemplateColumns = `repeat(${best.columns}, minmax(0, 1fr))`;
  list.style.gridAutoRows = Math.max(cardHeight, smallestCardHeight) + "px";
  for (const card of courts.values()) fitNames(card);
}

function fits(name) {
  return name.scrollWidth <= name.clientWidth + 1 && name.scrollHeight <= name.clientHeight + 1;
}

// A name is never cut: it shrinks to its line, and one still too long at 60 % of its size goes on
// two lines (between words) and shrinks on until it fits. A saved team's name that would wrap
// gives way to its short code instead.
function fitNames(card) {
  for (const name of card.querySelectorAll(".courtName, .team .name, .team .players")) {
    if (name.dataset.full !== undefined) name.textContent = name.dataset.full;
    if (fitName(name, !name.dataset.code) === null) {
      name.textContent = name.dataset.code;
      fitName(name, true);
    }
  }
}

// The size the name fits at, or null when it would wrap and may not.
function fitName(name, mayWrap) {
  name.style.fontSize = "";
  name.classList.remove("wrapped");
  const full = parseFloat(getComputedStyle(name).fontSize);
  let size = full;
  while (!fits(name) && size > full / 5) {
    size *= 0.92;
    if (size < full * 0.6 && !mayWrap) return null;
    name.classList.toggle("wrapped", size < full * 0.6);
    name.style.fontSize = size + "px";
  }
  return size;
}

function showPresence(card) {
  const offline = card.dataset.status === "offline";
  card.classList.toggle("offline", offline);
  const seen = card.dataset.seen ? new Date(card.dataset.seen) : null;
  card.querySelector(".presence").textContent =
    offline ? (seen && !isNaN(seen) ? pageTexts.text("Offline · last seen {time}", { time: timeOfDay.format(seen) })
                                    : pageTexts.text("Offline"))
            : "";
}

function render(level, match) {
  const card = cardFor(level);
  const name = typeof match.court === "string" && match.court.trim() ? match.court : level;
  if (card.dataset.name !== name) {
    card.dataset.name = name;
    card.querySelector(".courtName").textContent = name;
    sortCards();
  }
  ["one", "two"].forEach((side, index) => {
    const row = card.querySelector("." + side);
    const nameCell = row.querySelector(".name");
    nameCell.dataset.full = teamName(match, index);
    nameCell.textContent = nameCell.dataset.full;
    const team = match.teams[index];
    if (team.code) nameCell.dataset.code = team.code;
    else delete nameCell.dataset.code;
    // A saved team's shirt colour, where the board draws the team's own.
    if (team.colour) row.style.setProperty("--team", team.colour);
    else row.style.removeProperty("--team");
    row.querySelector(".sets").textContent = String(match.teams[index].setsWon);
    row.querySelector(".score").textContent = String(match.teams[index].score);
    row.querySelector(".serve").hidden = match.finished || match.serve !== index + 1;
    // A side of fewer than six by its players, under its name.
    const players = row.querySelector(".players");
    players.replaceChildren(...courtPlayers.of(match, index));
    players.hidden = players.childElementCount === 0;
  });
  card.classList.toggle("withPlayers", courtPlayers.shown(match));
  card.querySelector(".state").textContent = match.finished
    ? pageTexts.text("{team} won the match", { team: teamName(match, match.winner - 1) })
    : match.timeout ? pageTexts.text("Timeout {team}", { team: teamName(match, match.timeout.team - 1) })
    : pageTexts.text("Set {set}", { set: match.set });
  card.dataset.score = match.teams[0].score + "-" + match.teams[1].score;
  card.dataset.seen = match.at ?? new Date().toISOString();
  showPresence(card);
  fitNames(card);
}

// "offline" from the court's goodbye or from its last will, which the broker sends for it.
function presence(level, status) {
  const card = cardFor(level);
  if (card.dataset.status === "online" && status === "offline") card.dataset.seen = new Date().toISOString();
  card.dataset.status = status;
  showPresence(card);
  fitNames(card);
}

const connection = document.getElementById("connection");
// The broker that serves the page, or the WebSocket address given as ?broker=wss://host:port/path.
const givenBroker = new URLSearchParams(location.search).get("broker");
const brokerUrl = givenBroker && /^wss?:\/\//.test(givenBroker) ? givenBroker : "ws://" + location.host + "/";
const client = mqtt.connect(brokerUrl, { reconnectPeriod: 2000 });
client.on("connect", () => {
  connection.textContent = pageTexts.text("Live");
  client.subscribe(["rallymark/+/state", "rallymark/+/status"]);
});
client.on("close", () => { connection.textContent = pageTexts.text("Reconnecting…"); });
client.on("message", (topic, payload) => {
  const [, level, leaf] = topic.split("/");
  try {
    if (leaf === "status") presence(level, payload.toString());
    else render(level, JSON.parse(payload.toString()));
  } catch (error) {
    console.warn("not a court's message on", topic);
  }
});
window.addEventListener("resize", placeCards);
placeCards();
