// Fills whichever of the page's parts are present from the match snapshots the app pushes, and
// says when the scorer has not been heard from for a while.
"use strict";

// The app sends a sign of life every 10 s while the match is quiet.
const offlineAfterMs = 30000;
const reconnectAfterMs = 2000;

let latestMatch = null;
let lastHeard = null;
let offline = false;

function byId(id) { return document.getElementById(id); }

function setText(id, text) {
  const element = byId(id);
  if (element) element.textContent = text;
}

function show(id, shown) {
  const element = byId(id);
  if (element) element.hidden = !shown;
}

// A name shrinks until it fits the box its place keeps for it, so that both scores stay level;
// whether it fits before it is smaller than that share of its size.
function fitText(element, least = 0.4) {
  if (!element) return false;
  element.style.fontSize = "";
  const full = parseFloat(getComputedStyle(element).fontSize);
  for (let size = full; size > full * least; size *= 0.9) {
    element.style.fontSize = size + "px";
    if (element.scrollHeight <= element.clientHeight + 1 && element.scrollWidth <= element.clientWidth + 1)
      return true;
  }
  return false;
}

// A saved team's name too long to read at 60 % of its size gives way to its short code.
function showName(id, match, index) {
  const element = byId(id);
  if (!element) return;
  element.textContent = teamName(match, index);
  const code = match.teams[index].code;
  if (code && !fitText(element, 0.6)) element.textContent = code;
  fitText(element);
}

function teamName(match, index) {
  return match.teams[index].name || pageTexts.text("Team {number}", { number: index + 1 });
}

function stateText(match) {
  if (match.finished) return pageTexts.text("{team} won the match", { team: teamName(match, match.winner - 1) });
  if (match.set >= 1) return pageTexts.text("Set {set}", { set: match.set });
  return "";
}

function showState(text) {
  setText("state", text);
  show("state", text !== "");
}

function renderRows(match) {
  const table = byId("setRows");
  if (!table) return;
  setText("rowsTeam1", teamName(match, 0));
  setText("rowsTeam2", teamName(match, 1));
  const body = table.tBodies[0];
  body.replaceChildren();
  for (const row of match.sets) {
    const line = body.insertRow();
    for (const cell of [row.set, row.team1, row.team2, row.duration])
      line.insertCell().textContent = String(cell);
  }
}

// A side of fewer than six by its players, under its score.
function showPlayers(id, match, index) {
  const element = byId(id);
  if (!element) return;
  element.replaceChildren(...courtPlayers.of(match, index));
  element.hidden = element.childElementCount === 0;
  if (!element.hidden) fitText(element);
}

function render(match) {
  for (const index of [0, 1]) {
    const team = match.teams[index];
    const prefix = "team" + (index + 1);
    showName(prefix + "Name", match, index);
    // A saved team's shirt colour, where the pages draw the team's own.
    if (team.colour) document.body.style.setProperty("--" + prefix, team.colour);
    else document.body.style.removeProperty("--" + prefix);
    setText(prefix + "Score", String(team.score));
    setText(prefix + "Sets", String(team.setsWon));
    show(prefix + "Serve", !match.finished && match.serve === index + 1);
    showPlayers(prefix + "Players", match, index);
  }
  document.body.classList.toggle("withPlayers", courtPlayers.shown(match));
  const timeout = match.timeout;
  setText("timeout", timeout ? pageTexts.text("Timeout {team}: {seconds}",
                                              { team: teamName(match, timeout.team - 1), seconds: timeout.secondsLeft })
                             : "");
  show("timeout", Boolean(timeout));
  showState(stateText(match));
  renderRows(match);
  document.body.dataset.score = match.teams[0].score + "-" + match.teams[1].score;
}

function clockOf(date) {
  const two = (number) => String(number).padStart(2, "0");
  return two(date.getHours()) + ":" + two(date.getMinutes());
}

function setOffline(isOffline) {
  offline = isOffline;
  document.body.classList.toggle("offline", isOffline);
  if (isOffline) showState(pageTexts.text("Scorer offline since {time}", { time: clockOf(lastHeard) }));
  else if (latestMatch) showState(stateText(latestMatch));
}

function heard() {
  lastHeard = new Date();
  if (offline) setOffline(false);
}

function checkHeard() {
  if (lastHeard && !offline && Date.now() - lastHeard.getTime() >= offlineAfterMs) setOffline(true);
}

function connect() {
  const events = new EventSource("/events");
  events.onmessage = (message) => {
    latestMatch = JSON.parse(message.data);
    heard();
    render(latestMatch);
  };
  events.addEventListener("alive", heard);
  events.onerror = () => {
    if (!offline) showState(pageTexts.text("Reconnecting…"));
    // The browser tries again by itself unless the answer was not a stream; then so does the page.
    if (events.readyState === EventSource.CLOSED) setTimeout(connect, reconnectAfterMs);
  };
}

pageTexts.translatePage();
connect();
setInterval(checkHeard, 1000);
window.addEventListener("resize", () => {
  if (latestMatch) for (const index of [0, 1]) {
    showName("team" + (index + 1) + "Name", latestMatch, index);
    showPlayers("team" + (index + 1) + "Players", latestMatch, index);
  }
});
