// Debian's headless Chromium and its driver under selenium-webdriver from web/node_modules, for the
// page's browser tests. The driver is Debian's: nothing is looked up or downloaded.
import { createRequire } from 'node:module';
import path from 'node:path';

// selenium-webdriver as WEB_DIR's node_modules hold it, and a browser of the size given.
export async function abrirChromium(webDir, ancho, alto) {
  const requerir = createRequire(path.join(webDir, 'package.json'));
  const selenium = requerir('selenium-webdriver');
  const chrome = requerir('selenium-webdriver/chrome');
  const opciones = new chrome.Options()
    .setChromeBinaryPath('/usr/bin/chromium')
    .addArguments('--headless=new', '--no-sandbox', '--disable-dev-shm-usage', `--window-size=${ancho},${alto}`);
  const driver = await new selenium.Builder()
    .forBrowser('chrome')
    .setChromeOptions(opciones)
    .setChromeService(new chrome.ServiceBuilder('/usr/bin/chromedriver'))
    .build();
  return { driver, selenium, input: requerir('selenium-webdriver/lib/input') };
}
