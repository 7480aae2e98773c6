#pragma once
// The help assistant, as the toolkit's title bands and message boxes see it:
// a hint text for a help key and the help shown for it. The assistant
// itself registers under this interface in the extension dictionary.

#include "core/object/Interfaces.h"

#include <QString>

struct IMonsieurFiche : virtual IInterface
{
    CV_INTERFACE(IMonsieurFiche, IInterface, "{DA2A1438-2E27-402D-9781-EA0A61FE00FE}")
    virtual QString TexteHint(const QString& AIdentifiantAide) = 0;
    virtual void AfficherAide(const QString& AIdentifiantAide) = 0;
};

// The registered assistant, or nothing.
Ref<IMonsieurFiche> MonsieurFicheRecense();
