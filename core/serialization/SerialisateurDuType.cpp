#include "core/serialization/SerialisateurDuType.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// The serializer of a type

Ref<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const Ref<ISerialisateurParametre>& AElement)
{
    if (!AElement)
        return {};
    return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreTableauOuvert>(AElement));
}

namespace {

Integer LargeurOrdinal(PTypeInfo AType)
{
    switch (AType->OrdType) {
    case otSByte:
    case otUByte:
        return 1;
    case otSWord:
    case otUWord:
        return 2;
    default:
        return 4;
    }
}

Ref<ISerialisateurParametre> Raw(Integer ATaille, Integer AAlignement)
{
    return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(ATaille, AAlignement));
}

// The C++ form its type information gives; the alignment is left at 1.
TFormeValeur FormeDuType(PTypeInfo AType)
{
    TFormeValeur forme;
    forme.Taille = AType->TailleCpp;
    forme.Construire = AType->Operations.Construire;
    forme.Detruire = AType->Operations.Detruire;
    forme.Copier = AType->Operations.Copier;
    return forme;
}

Ref<ISerialisateurParametre> SerialisateurEnregistrement(PTypeInfo AType)
{
    const std::vector<TChampEnregistrement>& champs = AType->Champs;
    QList<Ref<ISerialisateurParametre>> serialisateurs;
    for (const TChampEnregistrement& champ : champs) {
        Ref<ISerialisateurParametre> s = SerialisateurDeType(champ.Type);
        if (!s)
            return {};
        serialisateurs.append(s);
    }
    // Overlapping variant parts: the record travels as its bytes.
    if (champs.size() >= 2 && champs.back().OffsetDelphi == 0) {
        Integer alignement = 0;
        for (const Ref<ISerialisateurParametre>& s : std::as_const(serialisateurs))
            alignement = std::max(alignement, s->GetAlignement());
        auto* raw = Nouveau<TSerialisateurParametreRaw>(AType->TailleDelphi, alignement);
        Ref<ISerialisateurParametre> resultat(raw);
        TFormeValeur forme;
        forme.Taille = AType->TailleCpp;
        raw->DefinirForme(forme);
        return resultat;
    }
    auto* record = Nouveau<TSerialisateurParametreRecord>();
    Ref<ISerialisateurParametre> resultat(record);
    record->Taille = AType->TailleDelphi;
    for (std::size_t i = 0; i < champs.size(); ++i)
        record->AjouterChamp(QString::fromUtf8(champs[i].Nom), champs[i].OffsetDelphi, serialisateurs[qsizetype(i)],
                             champs[i].OffsetCpp);
    record->DetecterCompactage(AType->TailleDelphi);
    record->CalculerDisposition();
    // The C++ record as its type describes it; its alignment is not given,
    // the largest power of two dividing its size (at most 16) stands for it.
    TFormeValeur forme = FormeDuType(AType);
    while (forme.Alignement < 16 && forme.Taille % (forme.Alignement * 2) == 0 && forme.Taille > 0)
        forme.Alignement *= 2;
    record->DefinirForme(forme);
    return resultat;
}

} // namespace

Ref<ISerialisateurParametre> SerialisateurDeType(PTypeInfo AType)
{
    if (!AType)
        return {};
    switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar: {
        Ref<ISerialisateurParametre> s = Raw(LargeurOrdinal(AType), -1);
        return s;
    }
    case tkFloat:
        switch (AType->FloatType) {
        case ftSingle:
            return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreFlottant>(4, -1));
        case ftDouble:
            return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreFlottant>(8, -1));
        default:
            return Raw(8, -1);
        }
    case tkSet:
        return Raw(AType->CompType ? AType->CompType->TailleEnsemble() : AType->TailleDelphi, 1);
    case tkClass:
        return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreObject>());
    case tkArray: {
        if (!AType->ElemType)
            return Raw(AType->TailleDelphi, -1);
        Ref<ISerialisateurParametre> element = SerialisateurDeType(AType->ElemType);
        if (!element)
            return {};
        return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreTableauTailleFixe>(AType->NbElements, element));
    }
    case tkRecord:
        if (AType == TypeInfo<TGUID>())
            return Raw(16, 4);
        return SerialisateurEnregistrement(AType);
    case tkInterface: {
        auto* s = Nouveau<TSerialisateurParametreInterface>(AType->Guid);
        Ref<ISerialisateurParametre> resultat(s);
        // A typed interface reaches its IInterface through the operations
        // of its type information; without them (nor a C++ type) the value
        // is described but not handled.
        if (AType->Guid != IInterface::IID) {
            TFormeValeur forme;
            forme.Taille = sizeof(Ref<IInterface>);
            forme.Alignement = alignof(Ref<IInterface>);
            if (AType->OperationsInterface && AType->Operations.Construire) {
                forme = FormeDuType(AType);
                forme.Alignement = alignof(Ref<IInterface>);
            }
            s->DefinirFormeDuType(forme, AType->OperationsInterface);
        }
        return resultat;
    }
    case tkInt64:
        return Raw(8, -1);
    case tkDynArray: {
        Ref<ISerialisateurParametre> element = SerialisateurDeType(AType->ElemType);
        if (!element)
            return {};
        auto* s = Nouveau<TSerialisateurParametreTableauDynamique>(element);
        Ref<ISerialisateurParametre> resultat(s);
        // The container is reached through the operations of its type
        // information; without them the value is described, not handled.
        TFormeValeur forme = FormeDuType(AType);
        forme.Alignement = alignof(void*);
        s->DefinirFormeDuType(forme, AType->OperationsTableau);
        return resultat;
    }
    case tkUString:
        return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreString>());
    default:
        return {};
    }
}
