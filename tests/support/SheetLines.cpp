#include "tests/support/SheetLines.h"

#include "records/SheetView.h"
#include "tests/support/TestScenes.h"

QStringList sheetPageLines(Stage &stage)
{
    QStringList lines;
    if (SheetView *view = controller<SheetView>(stage)) {
        for (const QVariant &block : view->blocks())
            lines.append(block.toMap().value("text").toString());
    }
    return lines;
}
