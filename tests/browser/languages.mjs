// Opens pages as a browser set to the given languages would: its navigator.languages and the
// Accept-Language header, so that a test does not depend on the machine's own language.
export async function speaking(page, languages) {
  await page.evaluateOnNewDocument((tags) => {
    Object.defineProperty(navigator, "languages", { get: () => tags });
    Object.defineProperty(navigator, "language", { get: () => tags[0] });
  }, languages);
  await page.setExtraHTTPHeaders({ "Accept-Language": languages.join(",") });
}
