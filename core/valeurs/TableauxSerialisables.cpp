#include "core/valeurs/TableauxSerialisables.h"

#include "core/valeurs/LectureBornee.h"

TAvecMetaInfoTypeElements::TAvecMetaInfoTypeElements(const Ref<IMetaInfo>& AMetaInfo, IMetaInfoClasse* AProprietaire)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FMetaInfo(AMetaInfo), FProprietaire(AProprietaire ? static_cast<IInterface*>(AProprietaire) : nullptr)
{
}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements()
{
    cv_valeurs::DelierClasse<IAvecClasseArray>(FMetaInfo, FProprietaire, &TAvecClasseArray::SetMetaInfoClasseArray);
}

// ---------------------------------------------------------------------------

TCustomArray::TCustomArray(Integer ATaille, Integer AIncrementTaille)
    : TObjetSerialisable(TLiberation::ParLeProprietaire), FTaille(ATaille > 0 ? ATaille : 0), FIncrementTaille(AIncrementTaille)
{
}

void TCustomArray::SetTaille(Integer N)
{
    if (N > GetNombreElements())
        FTaille = N;
}

void TCustomArray::PreparerInsertion()
{
    const Integer n = GetNombreElements();
    if (n >= FTaille) {
        const Integer pas = FIncrementTaille > 0 ? FIncrementTaille : 1;
        FTaille = pas > MaxInt - n ? MaxInt : n + pas;
    }
}

void TCustomArray::Vider()
{
    const Integer n = GetNombreElements();
    for (Integer i = 0; i < n; ++i)
        ViderElement(i);
    SetNombreElements(0);
}

void TCustomArray::BeforeDestruction()
{
    Vider();
    inherited::BeforeDestruction();
}

void TCustomArray::Assign(TCustomArray* ATableau)
{
    if (!ATableau || ATableau == this)
        return;
    Vider();
    FIncrementTaille = ATableau->FIncrementTaille;
    FLibererElements = ATableau->FLibererElements;
    FTrie = ATableau->FTrie;
    FModeComparaison = ATableau->FModeComparaison;
    FParamComparaison = ATableau->FParamComparaison;
    FToujoursTrie = ATableau->FToujoursTrie;
    FDoublonsAutorises = ATableau->FDoublonsAutorises;
}

TCustomArray* TCustomArray::Cloner()
{
    auto* copie = dynamic_cast<TCustomArray*>(ClassType()->Creer());
    if (!copie)
        return nullptr;
    try {
        copie->Assign(this);
    } catch (...) {
        Liberer(copie);
        throw;
    }
    return copie;
}

void TCustomArray::TriRapide(Integer L, Integer R, bool& AAbandon)
{
    // The smaller part is sorted by recursion and the larger one by the
    // loop, which bounds the depth; the parts are disjoint, so the order in
    // which they are sorted changes nothing.
    while (L < R && !AAbandon) {
        EchangerElements(L, Integer((Cardinal(L) + Cardinal(R)) >> 1));
        Integer d = L;
        for (Integer i = L + 1; i <= R; ++i) {
            switch (ComparerElements(i, L, FModeComparaison, FParamComparaison)) {
            case -1:
                ++d;
                if (d != i)
                    EchangerElements(i, d);
                break;
            case 0:
                FDoublonsAutorises = true;
                break;
            case 1:
                break;
            default:
                AAbandon = true;
                return;
            }
        }
        if (d != L)
            EchangerElements(L, d);
        if (d - L < R - d) {
            TriRapide(L, d - 1, AAbandon);
            L = d + 1;
        } else {
            TriRapide(d + 1, R, AAbandon);
            R = d - 1;
        }
    }
}

void TCustomArray::Trier(Integer AMode, const Ref<IInterface>& AParam)
{
    if (EstTriePour(AMode, AParam))
        return;
    FModeComparaison = AMode;
    FParamComparaison = AParam;
    bool abandon = false;
    TriRapide(0, GetNombreElements() - 1, abandon);
    FTrie = true;
}

Boolean TCustomArray::ContientDoublons(Integer AMode, const Ref<IInterface>& AParam)
{
    const bool trie = EstTriePour(AMode, AParam);
    if (trie && !FDoublonsAutorises)
        return false;
    const Integer n = GetNombreElements();
    for (Integer i = 0; i + 1 < n; ++i) {
        const Integer fin = trie ? i + 2 : n;
        for (Integer j = i + 1; j < fin; ++j)
            if (ComparerElements(i, j, AMode, AParam) == 0)
                return true;
    }
    return false;
}

void TCustomArray::SetToujoursTrie(Boolean AValeur)
{
    if (AValeur == FToujoursTrie)
        return;
    if (AValeur)
        Trier(FModeComparaison, FParamComparaison);
    else
        FDoublonsAutorises = true;
    FToujoursTrie = AValeur;
}

void TCustomArray::SetDoublonsAutorises(Boolean AValeur)
{
    if (AValeur == FDoublonsAutorises)
        return;
    if (AValeur) {
        FDoublonsAutorises = true;
        return;
    }
    SetToujoursTrie(true);
    FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison);
}

void TCustomArray::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(GetTaille());
    AFormateur->EcrireEntier(FIncrementTaille);
    AFormateur->EcrireBooleen(TBooleenOctet(FLibererElements));
    AFormateur->EcrireBooleen(TBooleenOctet(FTrie));
    AFormateur->EcrireEntier(FModeComparaison);
    AFormateur->EcrireInterface(FParamComparaison.Get(), AFormat);
    AFormateur->EcrireBooleen(TBooleenOctet(FToujoursTrie));
    AFormateur->EcrireBooleen(TBooleenOctet(FDoublonsAutorises));
    const Integer n = GetNombreElements();
    AFormateur->EcrireEntier(n);
    for (Integer i = 0; i < n; ++i)
        SerialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Vider();
    Integer taille = 0;
    AFormateur->LireEntier(taille);
    // The capacity is a number the array keeps, not room it takes: a
    // stream cannot make it reserve anything.
    SetTaille(taille);
    AFormateur->LireEntier(FIncrementTaille);
    AFormateur->LireBooleen(FLibererElements);
    AFormateur->LireBooleen(FTrie);
    AFormateur->LireEntier(FModeComparaison);
    FParamComparaison = AFormateur->LireInterface(AFormat);
    AFormateur->LireBooleen(FToujoursTrie);
    AFormateur->LireBooleen(FDoublonsAutorises);
    Integer n = 0;
    AFormateur->LireEntier(n);
    cv_valeurs::VerifierCompteLu(AFormateur, n, TailleMinimaleElement());
    SetNombreElements(n);
    for (Integer i = 0; i < n; ++i)
        DeserialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    auto element = [&](const char* nom, auto ecrire) {
        AFormateur->DebutEcritureStructure(QString::fromLatin1(nom));
        ecrire();
        AFormateur->FinEcritureStructure();
    };
    const Integer n = GetNombreElements();
    element("Classe", [&] { AFormateur->EcrireString(ClassName()); });
    element("NombreElements", [&] { AFormateur->EcrireEntier(n); });
    element("Taille", [&] { AFormateur->EcrireEntier(GetTaille()); });
    element("IncrementTaille", [&] { AFormateur->EcrireEntier(FIncrementTaille); });
    element("LibererElements", [&] { AFormateur->EcrireBooleen(TBooleenOctet(FLibererElements)); });
    element("Trie", [&] { AFormateur->EcrireBooleen(TBooleenOctet(FTrie)); });
    element("ModeComparaison", [&] { AFormateur->EcrireEntier(FModeComparaison); });
    element("ToujoursTrie", [&] { AFormateur->EcrireBooleen(TBooleenOctet(FToujoursTrie)); });
    element("DoublonsAutorises", [&] { AFormateur->EcrireBooleen(TBooleenOctet(FDoublonsAutorises)); });
    element("ParamComparaison", [&] { AFormateur->EcrireInterface(FParamComparaison.Get(), AFormat); });
    element("Elements", [&] {
        for (Integer i = 0; i < n; ++i) {
            AFormateur->DebutEcritureStructure(QStringLiteral("Element ") + QString::number(i));
            SerialiserElement(i, AFormateur, AFormat);
            AFormateur->FinEcritureStructure();
        }
    });
}

void TCustomArray::DeclarerInstanciateurs(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfoClasse)
{
    if (!AMetaInfoClasse)
        return;
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurArray>(AClasse));
    AMetaInfoClasse->AjouterExtension(IInstanciateurArray::IID, Nouveau<TInstanciateurArray>(AClasse));
}

Ref<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoClasse(TClass AClasse, Ref<IMetaInfo> (*AMetaInfoTypeElements)())
{
    TVerrouMetaInfo verrou;
    Ref<IMetaInfoClasse> meta = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
    if (!meta || !AMetaInfoTypeElements || meta.Interroger<IAvecMetaInfoTypeElements>())
        return meta;
    const Ref<IMetaInfo> elements = AMetaInfoTypeElements();
    if (!elements)
        return meta;
    meta->AjouterExtension(IAvecMetaInfoTypeElements::IID, Nouveau<TAvecMetaInfoTypeElements>(elements, meta.Get()));
    if (const Ref<IAvecClasseArray> lien = elements.Interroger<IAvecClasseArray>())
        lien->DeclarerAutreClasseArray(meta.Get());
    else
        elements->AjouterExtension(IAvecClasseArray::IID, Nouveau<TAvecClasseArray>(meta.Get()));
    return meta;
}

// ---------------------------------------------------------------------------

TObject* TInstanciateurArray::CreerInstance()
{
    if (!FClasse || !FClasse->InheritsFrom(TCustomArray::Classe()))
        return nullptr;
    // The parameterless constructor gives capacity 0 and growth 100.
    return FClasse->Creer();
}

TObject* TInstanciateurArray::CreerArray(Integer ATaille, Integer AIncrementTaille)
{
    auto* tableau = dynamic_cast<TCustomArray*>(CreerInstance());
    if (tableau) {
        tableau->SetTaille(ATaille);
        tableau->SetIncrementTaille(AIncrementTaille);
    }
    return tableau;
}

// ---------------------------------------------------------------------------

Boolean TIterateurArrayOfString::MoveNext()
{
    ++FIndiceCourant;
    return FIndiceCourant < FTableau->GetNombreElements();
}

QString TIterateurArrayOfString::GetCurrent() const
{
    return FTableau->GetValeur(FIndiceCourant);
}

// ---------------------------------------------------------------------------

void InitialiserUnite_TableauxSerialisables()
{
    TSingletonMetaInfo::GetMetaInfo(IInstanciateurArray::IID, QStringLiteral("IInstanciateurArray"));
    TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeElements::IID, QStringLiteral("IAvecMetaInfoTypeElements"));
    TSingletonMetaInfo::GetMetaInfo(IAvecClasseArray::IID, QStringLiteral("IAvecClasseArray"));
    TObjetSerialisable::RedefinirDeclarerInstanciateurs(TCustomArray::Classe(), &TCustomArray::DeclarerInstanciateurs);
    TCustomArray::DeclarerMetaInfoClasseArray<TArrayOfString>();
    TCustomArray::DeclarerMetaInfoClasseArray<TArrayOfInteger>();
    TCustomArray::DeclarerMetaInfoClasseArray<TArrayOfCardinal_>();
    TCustomArray::DeclarerMetaInfoClasseArray<TArrayOfCardinal>();
    TCustomArray::DeclarerMetaInfoClasseArray<TArrayOfBooleen>();
}
