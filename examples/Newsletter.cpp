#include "contract/NewsPage.h"
#include "runtime/Clip.h"
#include "runtime/bundle/Bundle.h"

// The page's `getAccess`. The game wires the buttons, so all that is left to do is to name the reader's version.
QUILLMARK_MODULE_ENTRY(void, qm::Clip& page, const qm::NewsShell& shell, std::string_view /*language*/) {
    qm::Clip& list = page["pg.news_items"];
    list.addFrameScript(2, [&list, &shell] { list["edition"].setArgument("version", std::string(shell.version())); });
}
