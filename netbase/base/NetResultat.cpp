#include "netbase/base/NetResultat.h"

#include "compat/rtl/Format.h"

#include <atomic>

namespace {
std::atomic<bool> GModeDebug{false};
}

bool ModeDebugNetResultat()
{
    return GModeDebug.load();
}

void SetModeDebugNetResultat(bool AValeur)
{
    GModeDebug.store(AValeur);
}

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(FInfosIndex);
}

QString TResultatBaseInfosIndex::AvecSuffixe(const QString& ATexte) const
{
    if (FInfosIndex.isEmpty() || !ModeDebugNetResultat())
        return ATexte;
    return ATexte + Format(QStringLiteral(": %s (%s)"), {FInfosIndex, FNomTable.isEmpty() ? QStringLiteral("???") : FNomTable});
}

void InitialiserUnite_NetResultat()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseArticleInexistant>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseCreationImpossible>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseModificationImpossible>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseSuppressionImpossible>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseArticleParDefaut>();
}
