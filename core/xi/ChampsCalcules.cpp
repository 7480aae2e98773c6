#include "core/xi/ChampsCalcules.h"

#include "core/serialization/DescripteursChamps.h"

#include <cstring>
#include <vector>

namespace {

Integer LireEntier(const void* AEnregistrement, Integer AOffset)
{
    Integer v;
    std::memcpy(&v, static_cast<const Byte*>(AEnregistrement) + AOffset, sizeof v);
    return v;
}

Cardinal LireCardinal(const void* AEnregistrement, Integer AOffset)
{
    Cardinal v;
    std::memcpy(&v, static_cast<const Byte*>(AEnregistrement) + AOffset, sizeof v);
    return v;
}

TInfoChamp* ChampNomme(TCustomXi* ATable, const QString& ANom)
{
    TInfoChamp* champ = ATable->GetInfosChamps()->GetInfoChamp(ANom);
    if (!champ)
        throw EExceptionErreurCreationIndex(RS_DescripteursChamps::SChampInexistant, {ANom});
    return champ;
}

} // namespace

// ---------------------------------------------------------------------------
// TChampTri

TChampTri::TChampTri(TCustomXi* ATable, TInfoChamp* AChampRang, const TComparaisonEnregistrements& AComparaison)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FTable(ATable), FChampRang(AChampRang), FComparaison(AComparaison)
{
}

void TChampTri::MettreAJour()
{
    const Cardinal n = FTable->NbArticles();
    if (n <= 1)
        return;
    bool aJour = Cardinal(FOrdre.size()) == n;
    for (qsizetype i = 0; aJour && i < FOrdre.size(); ++i)
        aJour = FTable->ArticleExiste(FOrdre[i]);
    if (!aJour)
        FOrdre = FTable->GetNumerosArticles();

    const Integer offsetRang = FChampRang->FOffset;
    bool enOrdre = true;
    for (qsizetype i = 1; enOrdre && i < FOrdre.size(); ++i) {
        const void* a = FTable->ArticleDe(FOrdre[i - 1])->Contenu();
        const void* b = FTable->ArticleDe(FOrdre[i])->Contenu();
        if (LireEntier(a, offsetRang) >= LireEntier(b, offsetRang)) {
            enOrdre = false;
            break;
        }
        const Integer c = Comparer(a, b);
        enOrdre = c < 0 || (c == 0 && FOrdre[i - 1] < FOrdre[i]);
    }
    if (!enOrdre) {
        FOrdre = FTable->TrierNumeros(FOrdre, TComparaisonEnregistrements::De<&TChampTri::ComparerPourTri>(this));
        void* tmp = FTable->AllouerEnregistrementTemporaire(true);
        try {
            for (qsizetype i = 0; i < FOrdre.size(); ++i) {
                FTable->LireArticle(FOrdre[i], tmp);
                const Integer rang = Integer(i + 1);
                std::memcpy(static_cast<Byte*>(tmp) + offsetRang, &rang, sizeof rang);
                // A hook's refusal keeps that article's rank; the others go on.
                (void)FTable->ModifierArticle(FOrdre[i], tmp);
            }
        } catch (...) {
            FTable->LibererEnregistrementTemporaire(tmp, true);
            ApresMiseAJour();
            throw;
        }
        FTable->LibererEnregistrementTemporaire(tmp, true);
    }
    ApresMiseAJour();
}

// ---------------------------------------------------------------------------
// TChampTriAvecParente

TChampTriAvecParente::TChampTriAvecParente(TCustomXi* ATable, TInfoChamp* AChampRang, TInfoChamp* AChampParent,
                                           const TComparateurContenu_& AComparaisonFreres)
    : TChampTri(ATable, AChampRang, {}), FComparaisonFreres(AComparaisonFreres), FOffsetParent(AChampParent->FOffset)
{
}

Cardinal TChampTriAvecParente::Parent(const void* AEnregistrement) const
{
    return LireCardinal(AEnregistrement, FOffsetParent);
}

void TChampTriAvecParente::Chaine(Cardinal ANumero, TypeListeCardinal& AChaine) const
{
    AChaine.Clear();
    Cardinal n = ANumero;
    while (n != 0) {
        const TArticleXi_* a = FTable->ArticleDe(n);
        if (!a || AChaine.Contains(n))
            break;
        AChaine.Append(n);
        const Cardinal parent = Parent(a->Contenu());
        if (parent == n)
            break;
        n = parent;
    }
}

Integer TChampTriAvecParente::ComparerFreres(Cardinal ANumero1, Cardinal ANumero2)
{
    const Integer c = FComparaisonFreres(FTable->ArticleDe(ANumero1)->Contenu(), FTable->ArticleDe(ANumero2)->Contenu(), 0);
    if (c != 0)
        return c;
    return ANumero1 < ANumero2 ? -1 : ANumero1 > ANumero2 ? 1 : 0;
}

Integer TChampTriAvecParente::Comparer(const void* AEnregistrement1, const void* AEnregistrement2)
{
    const Cardinal a = TCustomXi::NumeroDuContenu(AEnregistrement1);
    const Cardinal b = TCustomXi::NumeroDuContenu(AEnregistrement2);
    if (Parent(AEnregistrement1) == Parent(AEnregistrement2))
        return ComparerFreres(a, b);
    Chaine(a, FChaineA);
    Chaine(b, FChaineB);
    const bool bAncetre = FChaineA.Contains(b);
    const bool aAncetre = FChaineB.Contains(a);
    // Each the ancestor of the other only happens on a cycle: the order
    // stays consistent by treating them as siblings.
    if (bAncetre && !aAncetre)
        return 1;
    if (aAncetre && !bAncetre)
        return -1;
    if (aAncetre && bAncetre)
        return ComparerFreres(a, b);
    // From the roots down, the first ancestors that differ decide.
    Integer i = FChaineA.Count() - 1;
    Integer j = FChaineB.Count() - 1;
    while (i >= 0 && j >= 0) {
        const Cardinal x = FChaineA.GetVal(i);
        const Cardinal y = FChaineB.GetVal(j);
        if (x != y)
            return ComparerFreres(x, y);
        --i;
        --j;
    }
    return 0;
}

void TChampTriAvecParente::ApresMiseAJour()
{
    FChaineA.Clear();
    FChaineB.Clear();
}

// ---------------------------------------------------------------------------
// TCalculChampBool

TCalculChampBool::TCalculChampBool(TCustomXi* ATable, TInfoChamp* AChampBool, const TPredicatArticleXi& APredicat)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FTable(ATable), FChampBool(AChampBool), FPredicat(APredicat)
{
}

void TCalculChampBool::Calculer(Cardinal ANumero, const void* AEnregistrement)
{
    const bool valeur = FPredicat(ANumero, AEnregistrement);
    const Integer offset = FChampBool->FOffset;
    if ((static_cast<const Byte*>(AEnregistrement)[offset] != 0) == valeur)
        return;
    if (!FEnregistrementTmp)
        FEnregistrementTmp = FTable->AllouerEnregistrementTemporaire(true);
    FTable->CopierEnregistrement(AEnregistrement, FEnregistrementTmp);
    static_cast<Byte*>(FEnregistrementTmp)[offset] = valeur ? 1 : 0;
    // A hook's refusal keeps that article's value; the update goes on.
    (void)FTable->ModifierArticle(ANumero, FEnregistrementTmp);
}

void TCalculChampBool::Parcourir()
{
    TypeParcoursXi parcours;
    parcours.Debut(FTable);
    while (parcours.Suivant())
        Calculer(parcours.FNumero, FTable->ArticleDe(parcours.FNumero)->Contenu());
}

void TCalculChampBool::MettreAJour()
{
    try {
        Parcourir();
    } catch (...) {
        FTable->LibererEnregistrementTemporaire(FEnregistrementTmp, true);
        FEnregistrementTmp = nullptr;
        throw;
    }
    FTable->LibererEnregistrementTemporaire(FEnregistrementTmp, true);
    FEnregistrementTmp = nullptr;
}

// ---------------------------------------------------------------------------
// TCalculChampBoolAvecParente

TCalculChampBoolAvecParente::TCalculChampBoolAvecParente(TCustomXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent,
                                                         const TPredicatArticleXi& APredicat)
    : TCalculChampBool(ATable, AChampBool, APredicat), FChampParent(AChampParent)
{
}

void TCalculChampBoolAvecParente::Parcourir()
{
    // Without recursion: a long chain of parents must not exhaust the stack.
    std::vector<bool> visites(std::size_t(FTable->NumeroMax()) + 1, false);
    std::vector<Cardinal> chaine;
    TypeParcoursXi parcours;
    parcours.Debut(FTable);
    while (parcours.Suivant()) {
        chaine.clear();
        Cardinal n = parcours.FNumero;
        while (n != 0 && n < visites.size() && !visites[n] && FTable->ArticleExiste(n)) {
            visites[n] = true; // a cycle stops here
            chaine.push_back(n);
            n = LireCardinal(FTable->ArticleDe(n)->Contenu(), FChampParent->FOffset);
        }
        for (auto it = chaine.rbegin(); it != chaine.rend(); ++it)
            if (const TArticleXi_* a = FTable->ArticleDe(*it))
                Calculer(*it, a->Contenu());
    }
}

// ---------------------------------------------------------------------------
// Creation

Ref<IChampTri> CreerChampTri(TCustomXi* ATable, TInfoChamp* AChampRang, const TComparaisonEnregistrements& AComparaison)
{
    return NouveauRef<IChampTri, TChampTri>(ATable, AChampRang, AComparaison);
}

Ref<IChampTri> CreerChampTriAvecParente(TCustomXi* ATable, TInfoChamp* AChampRang, TInfoChamp* AChampParent,
                                        const TComparateurContenu_& AComparaisonFreres)
{
    return NouveauRef<IChampTri, TChampTriAvecParente>(ATable, AChampRang, AChampParent, AComparaisonFreres);
}

Ref<IMajChampBool> CreerCalculChampBool(TCustomXi* ATable, TInfoChamp* AChampBool, const TPredicatArticleXi& APredicat)
{
    return NouveauRef<IMajChampBool, TCalculChampBool>(ATable, AChampBool, APredicat);
}

Ref<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent,
                                                   const TPredicatArticleXi& APredicat)
{
    return NouveauRef<IMajChampBool, TCalculChampBoolAvecParente>(ATable, AChampBool, AChampParent, APredicat);
}

Ref<IChampTri> CreerChampTri(TCustomXi* ATable, const QString& AChampRang, const TComparaisonEnregistrements& AComparaison)
{
    return CreerChampTri(ATable, ChampNomme(ATable, AChampRang), AComparaison);
}

Ref<IChampTri> CreerChampTriAvecParente(TCustomXi* ATable, const QString& AChampRang, const QString& AChampParent,
                                        const TComparateurContenu_& AComparaisonFreres)
{
    return CreerChampTriAvecParente(ATable, ChampNomme(ATable, AChampRang), ChampNomme(ATable, AChampParent), AComparaisonFreres);
}

Ref<IMajChampBool> CreerCalculChampBool(TCustomXi* ATable, const QString& AChampBool, const TPredicatArticleXi& APredicat)
{
    return CreerCalculChampBool(ATable, ChampNomme(ATable, AChampBool), APredicat);
}

Ref<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi* ATable, const QString& AChampBool, const QString& AChampParent,
                                                   const TPredicatArticleXi& APredicat)
{
    return CreerCalculChampBoolAvecParente(ATable, ChampNomme(ATable, AChampBool), ChampNomme(ATable, AChampParent), APredicat);
}
