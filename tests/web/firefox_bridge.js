// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Firefox, headless, driven over WebDriver BiDi by puppeteer-core, for the page's tests in
// Python: one JSON request a line on stdin, one JSON answer a line on stdout.
//
//   node firefox_bridge.js PUPPETEER_CORE FIREFOX PREFS_JSON
//
// Requests: {id, do, ...}, where do is goto (url), evaluate (expression: its value, a promise
// awaited), click (id), hover (id), type (id, text), keys (actions: [kind, key] with kind down, up or
// press), viewport (width, height), screenshot (path), version or close. Answers: {id, value}
// or {id, error}.
'use strict';

const readline = require('readline');

const [modulePath, firefox, prefs] = process.argv.slice(2);
const puppeteer = require(modulePath);

const byId = (id) => `[id=${JSON.stringify(id)}]`;

const main = async () => {
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', executablePath: firefox,
    headless: true,
    extraPrefsFirefox: JSON.parse(prefs || '{}'), args: ['--no-remote'],
  });
  const [page] = await browser.pages();
  const element = async (id) => {
    const found = await page.$(byId(id));
    if (!found) throw new Error(`no element with the id ${id}`);
    return found;
  };
  const actions = {
    // Brought to the front, so that its document has the focus and sends focus events.
    goto: async ({ url }) => {
      await page.goto(url, { waitUntil: 'load' });
      await page.bringToFront();
    },
    evaluate: async ({ expression }) => page.evaluate(expression),
    click: async ({ id }) => (await element(id)).click(),
    hover: async ({ id }) => (await element(id)).hover(),
    type: async ({ id, text }) => (await element(id)).type(text),
    keys: async ({ actions: steps }) => {
      for (const [kind, key] of steps) await page.keyboard[kind](key);
    },
    viewport: async ({ width, height }) => page.setViewport({ width, height }),
    screenshot: async ({ path }) => { await page.screenshot({ path }); },
    version: async () => browser.version(),
    close: async () => { await browser.close(); return null; },
  };
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    const request = JSON.parse(line);
    let answer;
    try {
      const value = await actions[request.do](request);
      answer = { id: request.id, value: value === undefined ? null : value };
    } catch (error) {
      answer = { id: request.id, error: String(error && error.message || error) };
    }
    process.stdout.write(`${JSON.stringify(answer)}\n`);
    if (request.do === 'close') break;
  }
  process.exit(0);
};

main().catch((error) => {
  process.stderr.write(`${error && error.stack || error}\n`);
  process.exit(1);
});
