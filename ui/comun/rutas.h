#pragma once

#include <QString>

// Where the program's data sit: language modules ("i18n"), the help collections ("help") and the
// example programs ("examples"). The build tree mirrors the installed layout, so one rule serves
// both: <folder of the program>/../share/tavex/<clase>.
QString carpetaDatos(const QString& clase);
