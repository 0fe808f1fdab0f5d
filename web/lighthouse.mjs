// Lighthouse on the hosted site (a benchmark, not a test): build-web/site/
// (or the folder given) served gzipped from the loopback, audited with the
// mobile preset in Debian's Chromium. Prints the four scores (goals:
// performance at least 90, accessibility, best practices and SEO 100) and
// the paint figures.
//   node web/lighthouse.mjs [build-web/site] [runs]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../tests/web/static_server.mjs';
import { chromiumArgs } from '../tests/web/page_session.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { default: lighthouse } = await import(path.join(here, 'node_modules/lighthouse/core/index.js'));
const chromeLauncher = await import(path.join(here, 'node_modules/chrome-launcher/dist/index.js'));

const site = path.resolve(process.argv[2] || path.join(here, '../build-web/site'));
const runs = Number(process.argv[3] || 3);
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const FIGURES = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time',
  'cumulative-layout-shift'];
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(site);
const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
  chromeFlags: ['--headless=new', ...chromiumArgs] });
try {
  const results = [];
  for (let i = 0; i < runs; ++i) {
    // The mobile preset is Lighthouse's default: a mid-range phone on a slow 4G network, simulated.
    const { lhr } = await lighthouse(server.url, { port: chrome.port, output: 'json', logLevel: 'error',
      onlyCategories: CATEGORIES });
    results.push(lhr);
  }
  for (const category of CATEGORIES) {
    const scores = results.map((lhr) => Math.round(lhr.categories[category].score * 100));
    console.log(`${results[0].categories[category].title}: ${median(scores)} (runs: ${scores.join(', ')})`);
  }
  for (const figure of FIGURES) {
    const audit = results[0].audits[figure];
    const values = results.map((lhr) => lhr.audits[figure].numericValue);
    const unit = figure === 'cumulative-layout-shift' ? '' : ' ms';
    console.log(`${audit.title}: ${median(values).toFixed(figure === 'cumulative-layout-shift' ? 3 : 0)}${unit}`);
  }
  // What kept any category from full marks, in the median run's terms.
  for (const category of CATEGORIES) {
    for (const ref of results[0].categories[category].auditRefs) {
      const audit = results[0].audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1)
        console.log(`  ${category}: ${ref.id} ${audit.displayValue || ''} (${audit.score})`);
    }
  }
} finally {
  await chrome.kill();
  await server.close();
}
