#include "resources/PelganoResources.h"

#include <QDir>
#include <QtGlobal>

void PelganoResources::init()
{
    // Referencing the initialisers keeps the linker from dropping the
    // resource objects of this static library.
    Q_INIT_RESOURCE(Languages_rc);
    Q_INIT_RESOURCE(Resources_rc);
}
