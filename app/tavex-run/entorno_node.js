// Runs around tavex-run's main under Node, so that the program sees the process
// as a native one would: its own environment (LANG, LC_ALL, LANGUAGE choose the
// language) instead of the defaults emscripten makes up for a browser, and a
// terminal only where there is one (emscripten takes the three standard streams
// for terminals; the grading progress bar goes only to a terminal).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const nombre of ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_']) ENV[nombre] = undefined;
  Object.assign(ENV, process.env);
});
Module['onRuntimeInitialized'] = function () {
  const tty = require('tty');
  for (let fd = 0; fd < 3; ++fd) FS.streams[fd].tty = tty.isatty(fd);
};
