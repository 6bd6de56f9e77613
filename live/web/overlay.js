// The score bug's size and corner from its address: /overlay?scale=1.5&corner=bottom-right.
"use strict";

(function placeBug() {
  const corners = ["top-left", "top-right", "bottom-left", "bottom-right"];
  const asked = new URLSearchParams(window.location.search);
  const scale = Number.parseFloat(asked.get("scale"));
  if (Number.isFinite(scale)) document.body.style.setProperty("--scale", String(Math.min(Math.max(scale, 0.25), 4)));
  const corner = asked.get("corner");
  document.body.classList.add(corners.includes(corner) ? corner : "top-left");
})();
