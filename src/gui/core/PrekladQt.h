#pragma once
// The toolkit's own texts (file, print and message dialogs, standard buttons, the
// overwrite question) in Polish, from the Qt translations the system installs.
class QCoreApplication;

namespace qmr {

// Installs the Polish translation of Qt's texts into app; false when the system has none
// (the dialogs then stay in English).
bool NactiPrekladQt(QCoreApplication &app);

} // namespace qmr
