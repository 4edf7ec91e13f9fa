// A step's re-render at the largest configuration (ten units of latency 100 of each type, issue
// width 16: a reorder buffer of 6,060 entries, stations of 1,010), with bench/bucle_cuerpo_largo.pla
// keeping every structure full, in Debian's Chromium: over PASOS steps from cycle DESDE, the time
// from a view's arrival in the page until the views are filled and laid out, and until the next
// frame. A benchmark, not a test.
//   node repintado_chromium.mjs WEB_DIR PROGRAMA [PASOS] [DESDE] [ANCHOxALTO]
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [webDir, programa, pasos = '40', desde = '700', tamano = '1366x768'] = process.argv.slice(2);
const requerir = createRequire(path.join(path.resolve(webDir), 'package.json'));
const { Builder, By, until } = requerir('selenium-webdriver');
const chrome = requerir('selenium-webdriver/chrome');
process.env.SE_OFFLINE = 'true';

const opciones = new chrome.Options()
  .setChromeBinaryPath('/usr/bin/chromium')
  .addArguments('--headless=new', '--no-sandbox', '--disable-dev-shm-usage', `--window-size=${tamano.replace('x', ',')}`);
const driver = await new Builder()
  .forBrowser('chrome')
  .setChromeOptions(opciones)
  .setChromeService(new chrome.ServiceBuilder('/usr/bin/chromedriver'))
  .build();
const ciclo = async () => Number(await driver.executeScript("return document.getElementById('ciclo').textContent"));
try {
  const inicio = Date.now();
  await driver.get('file://' + path.join(path.resolve(webDir), 'dist', 'tavex.html'));
  await driver.wait(until.elementLocated(By.css('body[data-listo="true"]')), 30000);
  const listo = await driver.executeScript('return tavex.listoEn');
  console.log(`engine ready ${listo.toFixed(0)} ms after the page was asked for (${Date.now() - inicio} ms with the driver's round trips)`);
  await driver.executeAsyncScript(
    `const listo = arguments[arguments.length - 1];
     tavex.pedir('configurar', 0, '10,10,10,10,10,10', '100,100,100,100,100,100', -1, 16).then(listo);`,
  );
  await driver.executeScript(
    "const c = document.getElementById('codigo'); c.value = arguments[0]; c.dispatchEvent(new Event('input'));",
    fs.readFileSync(programa, 'latin1'),
  );
  await driver.findElement(By.css('#cargar-codigo')).click();
  await driver.findElement(By.css('#paso')).click();
  await driver.wait(async () => (await ciclo()) === 1, 10000);
  await driver.executeAsyncScript(`tavex.pedir('irACiclo', ${Number(desde)}).then(arguments[arguments.length - 1]);`);
  await driver.wait(async () => (await ciclo()) === Number(desde), 60000);
  await driver.executeScript('tavex.medir = true; tavex.repintados.length = 0; tavex.fotogramas.length = 0;');
  const pulsaciones = [];
  for (let i = 1; i <= Number(pasos); ++i) {
    const t0 = Date.now();
    await driver.findElement(By.css('#paso')).click();
    await driver.wait(async () => (await ciclo()) === Number(desde) + i, 10000);
    pulsaciones.push(Date.now() - t0);
  }
  await driver.sleep(200);
  const resumen = async (nombre, que) => {
    const r = (await driver.executeScript(`return tavex.${nombre}.slice()`)).sort((a, b) => a - b);
    const p = (q) => r[Math.min(r.length - 1, Math.floor(q * r.length))].toFixed(1);
    console.log(`${que}, ${r.length} views: median ${p(0.5)} ms, 90th ${p(0.9)} ms, max ${r.at(-1).toFixed(1)} ms`);
  };
  await resumen('repintados', 're-render (views filled and laid out)');
  await resumen('fotogramas', 'until the next frame (vsync wait included)');
  pulsaciones.sort((a, b) => a - b);
  console.log(`click to cycle shown (driver round trips included): median ${pulsaciones[pulsaciones.length >> 1]} ms`);
  const filas = await driver.executeScript("return document.querySelectorAll('#sec-ejecucion tr').length");
  console.log(`rows in the execution view: ${filas}`);
} finally {
  await driver.quit();
}
