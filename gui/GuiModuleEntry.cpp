// The GUI module's side of GuiModule.h: the one exported function, and the
// caption lookup, which the module takes from the executable (the edition's
// lookup lives there, Localization.h).
#include "Application.h"
#include "GuiModule.h"
#include "Localization.h"
#include "QelInterface.h"
#include "TestAgent.h"

namespace {

const QelGuiHost *host = nullptr;
QelGuiModule entries;

int runApplication(void *app) {
    QelInterface *application = static_cast<QelInterface *>(app);
    application->Run();
    return application->GetErrorCode();
}

}  // namespace

const char *_L(const char *text) {
    return host->localized(text);
}


extern "C" __attribute__((visibility("default"))) const QelGuiModule *qel_gui_module_open(
    const QelGuiHost *given) {
    host = given;
    set_application_name(given->programName);
    QelInterface *application = new QelInterface(given->signature);
    application->setFlushFiles(given->flushFiles);
    entries.app = application;
    TestAgent::installIfRequested();
#define QI_MODULE_FIELD(result, name, ...) entries.name = &::name;
    QI_POLLING_FUNCTIONS(QI_MODULE_FIELD)
    QI_GUI_FUNCTIONS(QI_MODULE_FIELD)
#undef QI_MODULE_FIELD
    entries.run = runApplication;
    return &entries;
}
