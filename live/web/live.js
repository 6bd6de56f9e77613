// Fills whichever of the page's parts are present from the match snapshots the app pushes.
"use strict";

function byId(id) { return document.getElementById(id); }

function setText(id, text) {
  const element = byId(id);
  if (element) element.textContent = text;
}

function show(id, shown) {
  const element = byId(id);
  if (element) element.hidden = !shown;
}

function teamName(match, index) {
  return match.teams[index].name || "Team " + (index + 1);
}

function stateText(match) {
  if (match.finished) return teamName(match, match.winner - 1) + " won the match";
  if (match.set >= 1) return "Set " + match.set;
  return "";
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

function render(match) {
  for (const index of [0, 1]) {
    const team = match.teams[index];
    const prefix = "team" + (index + 1);
    setText(prefix + "Name", teamName(match, index));
    setText(prefix + "Score", String(team.score));
    setText(prefix + "Sets", String(team.setsWon));
    show(prefix + "Serve", !match.finished && match.serve === index + 1);
  }
  const timeout = match.timeout;
  setText("timeout", timeout ? "Timeout " + teamName(match, timeout.team - 1) + ": " + timeout.secondsLeft : "");
  show("timeout", Boolean(timeout));
  setText("state", stateText(match));
  show("state", stateText(match) !== "");
  renderRows(match);
  document.body.dataset.score = match.teams[0].score + "-" + match.teams[1].score;
}

const events = new EventSource("/events");
events.onmessage = (message) => render(JSON.parse(message.data));
events.onerror = () => setText("state", "Reconnecting…");
