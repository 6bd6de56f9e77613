// A side of fewer than six on court, as the spectators' pages show it: its players in the order of
// their serve, a saved team's by their names; where they serve in a fixed order, the one serving
// now is marked, as the scorer's screen marks them.
"use strict";

const courtPlayers = {
  // The side's players as elements of class "player" (and "server"), none for a side of six.
  of(match, index) {
    const team = match.teams[index];
    // A side has six places at the most.
    const players = Array.isArray(team.players) ? team.players.slice(0, 6) : [];
    const named = Array.isArray(team.playersNamed) ? team.playersNamed : [];
    const serving = !match.finished && match.serve === index + 1 && Boolean(match.rules?.fixedServeOrder);
    return players.map((entry, place) => {
      const player = document.createElement("span");
      player.className = serving && place === 0 ? "player server" : "player";
      player.dir = "auto";
      player.textContent = String(named[place] ?? entry);
      return player;
    });
  },
  // Whether a side of the match is shown by its players.
  shown(match) {
    return match.teams.some((team) => Array.isArray(team.players) && team.players.length > 0);
  },
};
