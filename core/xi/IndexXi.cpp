#include "core/xi/IndexXi.h"

#include "core/serialization/DescripteursChamps.h"

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------------------
// Mode functions

namespace {
TAuxDeclIndex GAuxDeclIndex;
}

TProcModeIndex_ TAuxDeclIndex::ModeUnique()
{
    return TProcModeIndex_::De<&TAuxDeclIndex::DeclIndexUnique>(&GAuxDeclIndex);
}

TProcModeIndex_ TAuxDeclIndex::ModeNonUnique()
{
    return TProcModeIndex_::De<&TAuxDeclIndex::DeclIndexNonUnique>(&GAuxDeclIndex);
}

// ---------------------------------------------------------------------------
// TMergeSort

void TMergeSort::SortRange(std::vector<const TArticleXi_*>& ATableau, Integer AFrom, Integer ATo, const TComparaison& AComparaison)
{
    if (AFrom > ATo)
        throw Exception(QString(RS_IndexXi::SDebutApresFin));
    if (AFrom < 0)
        throw Exception(QString(RS_IndexXi::SDebutNegatif));
    if (std::size_t(ATo) > ATableau.size())
        throw Exception(QString(RS_IndexXi::SFinApresTableau));
    std::stable_sort(ATableau.begin() + AFrom, ATableau.begin() + ATo,
                     [&](const TArticleXi_* a, const TArticleXi_* b) { return AComparaison(a, b) < 0; });
}

// ---------------------------------------------------------------------------
// TIndexXi

TIndexXi::TIndexXi(TCustomXi* ATable, const TComparateurContenu_& AComparateur, TObject* AObjetComparateur)
    : THookXi(ATable), FObjetComparateur(AObjetComparateur), FComparateur(AComparateur)
{
}

TIndexXi::~TIndexXi()
{
    if (FObjetComparateur != this)
        Liberer(FObjetComparateur);
}

QString TIndexXi::ToString() const
{
    QString texte = ClassName();
    if (FObjetComparateur) {
        if (auto* c = dynamic_cast<const TComparateurChamps*>(FObjetComparateur))
            texte += u' ' + c->ToString();
        else
            texte += u' ' + FObjetComparateur->ClassName();
    }
    return texte;
}

// ---------------------------------------------------------------------------
// TIndexCreation_: ranks are numbers with the free numbers skipped.

namespace {
Integer ComparerRien(const void*, const void*, Integer)
{
    return 0;
}
struct TComparateurNul
{
    Integer Comparer(const void* a, const void* b, Integer n) { return ComparerRien(a, b, n); }
};
TComparateurNul GComparateurNul;
} // namespace

TIndexCreation_::TIndexCreation_(TCustomXi* ATable)
    : TIndexXi(ATable, TComparateurContenu_::De<&TComparateurNul::Comparer>(&GComparateurNul), nullptr)
{
}

Cardinal TIndexCreation_::NumeroDeRang(Integer ARang)
{
    const TCustomXi* t = Table();
    if (ARang <= 0 || Cardinal(ARang) > t->NbArticles())
        return 0;
    const TEnsemble_Transactionnel& libres = t->NumerosLibres();
    const Integer nbLibres = libres.Count();
    const Cardinal r = Cardinal(ARang);
    if (nbLibres == 0)
        return r;
    if (r >= libres.Dernier())
        return r + Cardinal(nbLibres);
    // The r-th positive integer not free: r plus the free numbers below it.
    // F[k] - k grows with k; those with F[k] - k <= r lie below the answer.
    const Cardinal* f = libres.Donnees();
    Integer j = 0;
    if (nbLibres <= 7) {
        while (j < nbLibres && f[j] - Cardinal(j) <= r)
            ++j;
    } else {
        Integer bas = 0, haut = nbLibres;
        while (bas < haut) {
            const Integer milieu = (bas + haut) / 2;
            if (f[milieu] - Cardinal(milieu) <= r)
                bas = milieu + 1;
            else
                haut = milieu;
        }
        j = bas;
    }
    return r + Cardinal(j);
}

Integer TIndexCreation_::RangDeNumero(Cardinal ANumero)
{
    const TCustomXi* t = Table();
    if (!t->ArticleExiste(ANumero))
        return 0;
    Integer pos;
    t->NumerosLibres().Chercher(ANumero, pos);
    return Integer(ANumero) - pos;
}

void TIndexCreation_::Suivant(Integer& ARang, Cardinal& ANumero)
{
    ++ARang;
    ANumero = NumeroDeRang(ARang);
}

TCardinalDynArray TIndexCreation_::Numeros()
{
    return Table()->GetNumerosArticles();
}

Integer TIndexCreation_::NbArticles()
{
    return Integer(Table()->NbArticles());
}

// ---------------------------------------------------------------------------
// Sorted entries

TCardinalDynArray TIndexComparaison_::TListeTrieeParNumeros::Numeros() const
{
    TCardinalDynArray numeros;
    numeros.reserve(FCount);
    for (Integer i = 0; i < FCount; ++i)
        numeros.append(Cardinal(FItems[i]));
    return numeros;
}

Integer TIndexComparaison_::TListeTrieeParNumeros::RetirerNumeros(const TEnsemble_Transactionnel& ANumeros)
{
    if (ANumeros.Count() == 0 || FCount == 0)
        return 0;
    if (ANumeros.Count() == 1) {
        const Cardinal n = ANumeros.Premier();
        Integer retires = 0;
        for (Integer i = FCount - 1; i >= 0; --i)
            if (Cardinal(FItems[i]) == n) {
                Delete(i);
                ++retires;
            }
        return retires;
    }
    std::vector<quint64> gardees;
    gardees.reserve(std::size_t(FCount));
    for (Integer i = 0; i < FCount; ++i)
        if (!ANumeros.Contains(Cardinal(FItems[i])))
            gardees.push_back(FItems[i]);
    const Integer retires = FCount - Integer(gardees.size());
    if (retires > 0)
        Assign(gardees);
    return retires;
}

quint32 TIndexComparaison_::TPrefixeCle::Lire(const void* AEnregistrement) const
{
    const Byte* p = static_cast<const Byte*>(AEnregistrement) + Offset;
    quint32 v = 0;
    switch (Largeur) {
    case 1:
        v = *p;
        break;
    case 2: {
        quint16 w;
        std::memcpy(&w, p, 2);
        v = w;
        break;
    }
    default:
        std::memcpy(&v, p, 4);
        if (Signe)
            v ^= 0x80000000u;
        break;
    }
    return Inverse ? ~v : v;
}

void TIndexComparaison_::CalculerPrefixe()
{
    FPrefixe = TPrefixeCle();
    auto* champs = dynamic_cast<TComparateurChamps*>(FObjetComparateur);
    // The image stands for the field comparer only: an index may own one yet
    // be ordered by another method.
    if (!champs || champs->NbChamps() == 0 || FComparateur != TComparateurContenu_::De<&TComparateurChamps::ComparerArticles>(champs))
        return;
    const TypeComparateur& premier = champs->Comparateurs().first();
    const TComparateur_ c = premier.FComparateur;
    if (c == &TBaseComparer::ComparerByte || c == &TBaseComparer::ComparerBoolean || c == &TBaseComparer::ComparerAnsiChar)
        FPrefixe.Largeur = 1;
    else if (c == &TBaseComparer::ComparerWord || c == &TBaseComparer::ComparerChar)
        FPrefixe.Largeur = 2;
    else if (c == &TBaseComparer::ComparerCardinal)
        FPrefixe.Largeur = 4;
    else if (c == &TBaseComparer::ComparerInteger) {
        FPrefixe.Largeur = 4;
        FPrefixe.Signe = true;
    } else
        return;
    FPrefixe.Offset = premier.FOffset;
    FPrefixe.Inverse = premier.FInverse;
    FPrefixe.Complet = champs->NbChamps() == 1;
}

// ---------------------------------------------------------------------------
// TIndexComparaison_: construction

TIndexComparaison_::TIndexComparaison_(TCustomXi* ATable, const TInfoChampDynArray& AChampsCles,
                                       const TComparateurContenu_& AComparateur, TObject* AObjetComparateur,
                                       const TProcModeIndex_& AProcMode, TObject* AObjetMode)
    : TIndexXi(ATable, AComparateur, AObjetComparateur), FChampsCles(AChampsCles), FProcMode(AProcMode), FObjetMode(AObjetMode)
{
    FNumerosTries = new TListeTrieeParNumeros;
    FInsertionsEnAttente = new TEnsemble_Transactionnel;
    FSuppressionsEnAttente = new TEnsemble_Transactionnel;
    FDoublonsAdmis = new TEnsemble_Transactionnel;
    CalculerUniformite();
    CalculerPrefixe();
}

TIndexComparaison_* TIndexComparaison_::CreerDepuisChamps(TCustomXi* ATable, TComparateurChamps* AComparateur,
                                                          const TProcModeIndex_& AProcMode, TObject* AObjetMode)
{
    return Nouveau<TIndexComparaison_>(ATable, AComparateur->GetChamps(),
                                       TComparateurContenu_::De<&TComparateurChamps::ComparerArticles>(AComparateur),
                                       AComparateur, AProcMode, AObjetMode);
}

TIndexComparaison_::~TIndexComparaison_()
{
    delete FNumerosTries;
    delete FInsertionsEnAttente;
    delete FSuppressionsEnAttente;
    delete FDoublonsAdmis;
    if (FObjetMode != this)
        Liberer(FObjetMode);
}

void TIndexComparaison_::Initialiser()
{
    TIndexXi::Initialiser();
    Table()->AjouterHook(this);
    Construire();
}

void TIndexComparaison_::CalculerUniformite()
{
    FUniforme = FProcMode == TAuxDeclIndex::ModeUnique() ? 1 : FProcMode == TAuxDeclIndex::ModeNonUnique() ? 2 : 0;
}

void TIndexComparaison_::Construire()
{
    // Existing duplicates of a unique key stay: they are placed next to each other.
    TypeParcoursXi parcours;
    parcours.Debut(Table());
    while (parcours.Suivant())
        FInsertionsEnAttente->Add(parcours.FNumero);
    MettreAJourEnAttente();
    if (TOptionsDebogageXi::TestsIndex)
        TesterCoherence();
}

void TIndexComparaison_::SetProcMode(const TProcModeIndex_& AProcMode, TObject* AObjetMode)
{
    if (FObjetMode != this && FObjetMode != AObjetMode)
        Liberer(FObjetMode);
    FProcMode = AProcMode;
    FObjetMode = AObjetMode;
    CalculerUniformite();
    if (FInsertionsEnAttente->Count() > 0 || FSuppressionsEnAttente->Count() > 0)
        MettreAJourEnAttente();
}

// ---------------------------------------------------------------------------
// Search

Integer TIndexComparaison_::ComparerA(Integer APosition, const void* ACle, quint32 APrefixe, TypeModeIndexation AMode,
                                      Cardinal ANumero, Integer ANiveau, bool& AEgal) const
{
    const quint64 entree = FNumerosTries->GetVal(APosition);
    const Cardinal n = TListeTrieeParNumeros::NumeroDe(entree);
    const void* contenu = nullptr;
    if (FPrefixe.Largeur) {
        const quint32 prefixe = TListeTrieeParNumeros::PrefixeDe(entree);
        if (prefixe != APrefixe) {
            AEgal = false;
            return prefixe < APrefixe ? -1 : 1;
        }
    }
    if (!FPrefixe.Complet) {
        contenu = ContenuDe(n);
        const Integer c = FComparateur(contenu, ACle, ANiveau);
        if (c != 0) {
            AEgal = false;
            return c;
        }
    }
    AEgal = true;
    const TypeModeIndexation m = FUniforme ? Mode(nullptr) : Mode(contenu ? contenu : ContenuDe(n));
    if (m != AMode)
        return m < AMode ? -1 : 1;
    return n < ANumero ? -1 : n > ANumero ? 1 : 0;
}

Integer TIndexComparaison_::ChercherDansEntrees(quint32 APrefixe, TypeModeIndexation AMode, Cardinal ANumero, Integer ADebut, bool& AEgal)
{
    // Every entry has the index's one mode: a target of a lower mode comes
    // before every entry of its key, one of a higher mode after them.
    const TypeModeIndexation modeIndex = Mode(nullptr);
    const Cardinal numeroCible = AMode < modeIndex ? 0 : AMode > modeIndex ? 0xFFFFFFFFu : ANumero;
    const quint64 cible = TListeTrieeParNumeros::Entree(APrefixe, numeroCible);
    const quint64* entrees = FNumerosTries->Donnees();
    const Integer count = FNumerosTries->Count();
    Integer position = ADebut;
    if (ADebut < count) {
        if (entrees[count - 1] < cible) {
            position = count; // appending in order is the common case
        } else {
            const quint64* premier = entrees + ADebut;
            std::size_t n = std::size_t(count - ADebut);
            while (n > 1) {
                const std::size_t moitie = n / 2;
                __builtin_prefetch(premier + moitie / 2);
                __builtin_prefetch(premier + moitie + moitie / 2);
                premier = premier[moitie - 1] < cible ? premier + moitie : premier;
                n -= moitie;
            }
            position = Integer(premier - entrees) + (*premier < cible ? 1 : 0);
        }
    }
    // Equal keys lie next to the place found.
    AEgal = false;
    if (position < count && TListeTrieeParNumeros::PrefixeDe(entrees[position]) == APrefixe) {
        FDernierRang = position + 1;
        if (TListeTrieeParNumeros::NumeroDe(entrees[position]) != ANumero)
            AEgal = true;
    }
    if (position > ADebut && TListeTrieeParNumeros::PrefixeDe(entrees[position - 1]) == APrefixe
        && TListeTrieeParNumeros::NumeroDe(entrees[position - 1]) != ANumero)
        AEgal = true;
    return position;
}

Integer TIndexComparaison_::Chercher(const void* ACle, TypeModeIndexation AMode, Cardinal ANumero, Integer ANiveau,
                                     Integer ADebut, bool& AEgal)
{
    const quint32 prefixe = FPrefixe.Largeur ? FPrefixe.Lire(ACle) : 0;
    if (FPrefixe.Complet && FUniforme)
        return ChercherDansEntrees(prefixe, AMode, ANumero, ADebut, AEgal);
    AEgal = false;
    bool dernierEgal = false;
    Integer bas = ADebut;
    Integer haut = FNumerosTries->Count();
    // Appending in order is the common case: one comparison with the last.
    if (bas < haut) {
        bool egal;
        if (ComparerA(haut - 1, ACle, prefixe, AMode, ANumero, ANiveau, egal) < 0) {
            if (egal && FNumerosTries->Numero(haut - 1) != ANumero)
                AEgal = true;
            if (egal)
                FDernierRang = haut + 1;
            return haut;
        }
    }
    while (bas < haut) {
        const Integer milieu = Integer(unsigned(bas + haut) >> 1);
        bool egal;
        const Integer c = ComparerA(milieu, ACle, prefixe, AMode, ANumero, ANiveau, egal);
        dernierEgal = egal;
        // The article itself is no duplicate of its own new key.
        if (egal && FNumerosTries->Numero(milieu) != ANumero)
            AEgal = true;
        if (c < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    if (dernierEgal)
        FDernierRang = bas + 1;
    return bas;
}

Integer TIndexComparaison_::PositionExacte(Cardinal ANumero)
{
    const void* contenu = ContenuDe(ANumero);
    bool egal;
    const Integer pos = Chercher(contenu, Mode(contenu), ANumero, 0, 0, egal);
    return pos < FNumerosTries->Count() && FNumerosTries->Numero(pos) == ANumero ? pos : -1;
}

// ---------------------------------------------------------------------------
// Bringing up to date

void TIndexComparaison_::AppliquerSuppressionsEnAttente()
{
    if (FSuppressionsEnAttente->Count() == 0)
        return;
    FNumerosTries->RetirerNumeros(*FSuppressionsEnAttente);
    FInsertionsEnAttente->RemoveEnsemble(*FSuppressionsEnAttente);
    if (FDoublonsAdmis->Count() > 0)
        FDoublonsAdmis->RemoveEnsemble(*FSuppressionsEnAttente);
    FSuppressionsEnAttente->Clear();
}

void TIndexComparaison_::Placer(Cardinal ANumero)
{
    const void* contenu = ContenuDe(ANumero);
    const TypeModeIndexation mode = Mode(contenu);
    if (mode == TypeModeIndexation::modeNonIndexe)
        return;
    bool egal;
    const Integer position = Chercher(contenu, mode, ANumero, 0, 0, egal);
    FNumerosTries->Insert(position, EntreeDe(ANumero, contenu));
    if (egal && mode == TypeModeIndexation::modeUnique)
        AdmettreSiDoublon(position);
}

bool TIndexComparaison_::MemeCle(Integer APosition1, Integer APosition2) const
{
    if (FPrefixe.Largeur && FNumerosTries->Prefixe(APosition1) != FNumerosTries->Prefixe(APosition2))
        return false;
    if (FPrefixe.Complet)
        return true;
    return FComparateur(ContenuDe(FNumerosTries->Numero(APosition1)), ContenuDe(FNumerosTries->Numero(APosition2)), 0) == 0;
}

bool TIndexComparaison_::UniqueA(Integer APosition) const
{
    return FUniforme == 1 || Mode(ContenuDe(FNumerosTries->Numero(APosition))) == TypeModeIndexation::modeUnique;
}

void TIndexComparaison_::AdmettrePaire(Integer APosition1, Integer APosition2)
{
    if (APosition1 < 0 || APosition2 >= FNumerosTries->Count() || !UniqueA(APosition1) || !UniqueA(APosition2) || !MemeCle(APosition1, APosition2))
        return;
    FDoublonsAdmis->Add(FNumerosTries->Numero(APosition1));
    FDoublonsAdmis->Add(FNumerosTries->Numero(APosition2));
}

void TIndexComparaison_::AdmettreSiDoublon(Integer APosition)
{
    // Equal unique keys lie next to each other, by number: the neighbours
    // are enough, the rest of a group being admitted already.
    AdmettrePaire(APosition - 1, APosition);
    AdmettrePaire(APosition, APosition + 1);
}

void TIndexComparaison_::MettreAJourEnAttente()
{
    if (TOptionsDebogageXi::TestsIndex)
        TesterCoherence();
    AppliquerSuppressionsEnAttente();
    const Integer nbEnAttente = FInsertionsEnAttente->Count();
    if (nbEnAttente == 1) {
        const Cardinal n = FInsertionsEnAttente->Premier();
        FInsertionsEnAttente->Clear();
        if (!Table()->ArticleExiste(n))
            throw EExceptionArticleInexistant(Table(), n);
        Placer(n);
    } else if (nbEnAttente > 1) {
        // The new entries in index order.
        std::vector<quint64> nouvelles;
        nouvelles.reserve(std::size_t(nbEnAttente));
        if (FPrefixe.Complet && FUniforme) {
            // The entries alone give the order: key image, then number.
            for (Cardinal n : *FInsertionsEnAttente) {
                const TArticleXi_* a = Table()->ArticleDe(n);
                if (!a)
                    throw EExceptionArticleInexistant(Table(), n);
                nouvelles.push_back(EntreeDe(n, a->Contenu()));
            }
            // A load in key order needs no sort.
            if (!std::is_sorted(nouvelles.begin(), nouvelles.end()))
                std::sort(nouvelles.begin(), nouvelles.end());
        } else {
            std::vector<const TArticleXi_*> articles;
            articles.reserve(std::size_t(nbEnAttente));
            for (Cardinal n : *FInsertionsEnAttente) {
                const TArticleXi_* a = Table()->ArticleDe(n);
                if (!a)
                    throw EExceptionArticleInexistant(Table(), n);
                if (Mode(a->Contenu()) != TypeModeIndexation::modeNonIndexe)
                    articles.push_back(a);
            }
            struct TOrdre
            {
                TIndexComparaison_* Index;
                Integer Comparer(const TArticleXi_* a, const TArticleXi_* b)
                {
                    const Integer c = Index->FComparateur(a->Contenu(), b->Contenu(), 0);
                    if (c != 0)
                        return c;
                    const TypeModeIndexation ma = Index->Mode(a->Contenu());
                    const TypeModeIndexation mb = Index->Mode(b->Contenu());
                    if (ma != mb)
                        return ma < mb ? -1 : 1;
                    return a->FNumero < b->FNumero ? -1 : a->FNumero > b->FNumero ? 1 : 0;
                }
            } ordre{this};
            TMergeSort::SortRange(articles, 0, Integer(articles.size()), TMergeSort::TComparaison::De<&TOrdre::Comparer>(&ordre));
            for (const TArticleXi_* a : articles)
                nouvelles.push_back(EntreeDe(a->FNumero, a->Contenu()));
        }
        FInsertionsEnAttente->Clear();
        if (FInsertionsEnAttente->Capacity() > 64)
            FInsertionsEnAttente->LibererStockage(); // a large load leaves nothing behind
        // Each search starts where the previous placement ended.
        const Integer nbPlaces = FNumerosTries->Count();
        std::vector<Integer> positions;
        // Into an empty index every new entry goes before the (absent)
        // placed ones.
        if (nbPlaces == 0)
            positions.assign(nouvelles.size(), 0);
        else
            positions.reserve(nouvelles.size());
        Integer debut = 0;
        if (nbPlaces > 0) {
            for (quint64 e : nouvelles) {
                const Cardinal n = TListeTrieeParNumeros::NumeroDe(e);
                bool egal;
                if (FPrefixe.Complet && FUniforme) {
                    debut = ChercherDansEntrees(TListeTrieeParNumeros::PrefixeDe(e), Mode(nullptr), n, debut, egal);
                } else {
                    const void* contenu = ContenuDe(n);
                    debut = Chercher(contenu, Mode(contenu), n, 0, debut, egal);
                }
                positions.push_back(debut);
            }
        }
        if (nbPlaces == 0 && nouvelles.size() > 8) {
            FNumerosTries->Assign(nouvelles);
        } else if (nouvelles.size() <= 8) {
            for (std::size_t i = nouvelles.size(); i-- > 0;)
                FNumerosTries->Insert(positions[i], nouvelles[i]);
        } else {
            // One pass instead of one shift per article.
            std::vector<quint64> fusion;
            fusion.reserve(std::size_t(nbPlaces) + nouvelles.size());
            const quint64* places = FNumerosTries->Donnees();
            Integer k = 0;
            for (std::size_t i = 0; i < nouvelles.size(); ++i) {
                while (k < positions[i])
                    fusion.push_back(places[k++]);
                fusion.push_back(nouvelles[i]);
            }
            while (k < nbPlaces)
                fusion.push_back(places[k++]);
            FNumerosTries->Assign(fusion);
        }
        // A repeated unique key placed here was kept on purpose (a load, an
        // index built over existing articles): admit it. Each neighbouring
        // pair is looked at once.
        if (FUniforme != 2) {
            // Different key images are different keys: most pairs are
            // told apart on the entries alone.
            const Integer total = FNumerosTries->Count();
            const auto admettre = [&](Integer APosition1, Integer APosition2) {
                if (APosition1 < 0 || APosition2 >= total)
                    return;
                if (FPrefixe.Largeur && FNumerosTries->Prefixe(APosition1) != FNumerosTries->Prefixe(APosition2))
                    return;
                AdmettrePaire(APosition1, APosition2);
            };
            const Integer nb = Integer(nouvelles.size());
            for (Integer i = 0; i < nb; ++i) {
                const Integer position = positions[std::size_t(i)] + i;
                admettre(position - 1, position);
                if (i + 1 == nb || positions[std::size_t(i + 1)] + i + 1 != position + 1)
                    admettre(position, position + 1);
            }
        }
    }
    if (TOptionsDebogageXi::TestsIndex)
        TesterCoherence();
}

void TIndexComparaison_::TesterCoherence()
{
    const Integer count = FNumerosTries->Count();
    for (Integer i = 1; i < count; ++i) {
        const TArticleXi_* a = Table()->ArticleDe(FNumerosTries->Numero(i - 1));
        const TArticleXi_* b = Table()->ArticleDe(FNumerosTries->Numero(i));
        if (!a || !b)
            continue; // deleted, removal pending
        const Integer c = FComparateur(a->Contenu(), b->Contenu(), 0);
        if (c > 0)
            throw Exception(QString(RS_IndexXi::SErreurTri));
        if (c == 0) {
            const TypeModeIndexation ma = Mode(a->Contenu());
            const TypeModeIndexation mb = Mode(b->Contenu());
            if (ma > mb)
                throw Exception(QString(RS_IndexXi::SErreurTriMode));
            if (ma == mb && ma == TypeModeIndexation::modeUnique && !(FDoublonsAdmis->Contains(a->FNumero) && FDoublonsAdmis->Contains(b->FNumero)))
                throw Exception(QString(RS_IndexXi::SErreurTriDoublon));
            if (ma == mb && ma == TypeModeIndexation::modeNonUnique && a->FNumero >= b->FNumero)
                throw Exception(QString(RS_IndexXi::SErreurTriNumeros));
        }
        // An entry whose key image is not its article's own is out of order too.
        if (FPrefixe.Largeur && (FNumerosTries->GetVal(i - 1) != EntreeDe(a->FNumero, a->Contenu())
                                 || FNumerosTries->GetVal(i) != EntreeDe(b->FNumero, b->Contenu())))
            throw Exception(QString(RS_IndexXi::SErreurTri));
    }
}

// ---------------------------------------------------------------------------
// Reading

Integer TIndexComparaison_::ChercherRang(const void* ACle, Integer ANiveau, bool& AEgal)
{
    MettreAJour();
    return Chercher(ACle, TypeModeIndexation::modeNonIndexe, 0, ANiveau, 0, AEgal) + 1;
}

Cardinal TIndexComparaison_::ChercherNumero(const void* ACle, Integer ANiveau)
{
    bool egal;
    const Integer rang = ChercherRang(ACle, ANiveau, egal);
    return egal ? FNumerosTries->Numero(rang - 1) : 0;
}

namespace {
// The end of the run of equal keys that starts at ADebut.
Integer FinDesEgaux(const TIndexComparaison_::TListeTrieeParNumeros& AEntrees, const TCustomXi* ATable,
                    const TComparateurContenu_& AComparateur, const TIndexComparaison_::TPrefixeCle& APrefixe,
                    const void* ACle, Integer ANiveau, Integer ADebut)
{
    const quint32 prefixe = APrefixe.Largeur ? APrefixe.Lire(ACle) : 0;
    Integer bas = ADebut;
    Integer haut = AEntrees.Count();
    while (bas < haut) {
        const Integer milieu = Integer(unsigned(bas + haut) >> 1);
        Integer c;
        if (APrefixe.Largeur && AEntrees.Prefixe(milieu) != prefixe)
            c = AEntrees.Prefixe(milieu) < prefixe ? -1 : 1;
        else if (APrefixe.Complet)
            c = 0;
        else
            c = AComparateur(ATable->ArticleDe(AEntrees.Numero(milieu))->Contenu(), ACle, ANiveau);
        if (c <= 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}
} // namespace

Integer TIndexComparaison_::NbArticlesEgaux(const void* ACle, Integer ANiveau)
{
    bool egal;
    const Integer debut = ChercherRang(ACle, ANiveau, egal) - 1;
    if (!egal)
        return 0;
    return FinDesEgaux(*FNumerosTries, Table(), FComparateur, FPrefixe, ACle, ANiveau, debut) - debut;
}

TCardinalDynArray TIndexComparaison_::GetNumerosArticles(const void* ACle, Integer ANiveau)
{
    TCardinalDynArray resultat;
    bool egal;
    const Integer debut = ChercherRang(ACle, ANiveau, egal) - 1;
    if (!egal)
        return resultat;
    const Integer fin = FinDesEgaux(*FNumerosTries, Table(), FComparateur, FPrefixe, ACle, ANiveau, debut);
    resultat.reserve(fin - debut);
    for (Integer i = debut; i < fin; ++i)
        resultat.append(FNumerosTries->Numero(i));
    return resultat;
}

QList<TArticleXi_*> TIndexComparaison_::GetArticles(const void* ACle, Integer ANiveau)
{
    QList<TArticleXi_*> resultat;
    for (Cardinal n : GetNumerosArticles(ACle, ANiveau))
        resultat.append(Table()->ArticleDe(n));
    return resultat;
}

TCardinalDynArray TIndexComparaison_::TrierNumeros(const TCardinalDynArray& ANumeros, bool ASansDoublons)
{
    std::vector<const TArticleXi_*> articles;
    articles.reserve(std::size_t(ANumeros.size()));
    for (Cardinal n : ANumeros) {
        const TArticleXi_* a = Table()->ArticleDe(n);
        if (a && Mode(a->Contenu()) != TypeModeIndexation::modeNonIndexe)
            articles.push_back(a);
    }
    std::stable_sort(articles.begin(), articles.end(), [this](const TArticleXi_* a, const TArticleXi_* b) {
        const Integer c = FComparateur(a->Contenu(), b->Contenu(), 0);
        if (c != 0)
            return c < 0;
        const TypeModeIndexation ma = Mode(a->Contenu());
        const TypeModeIndexation mb = Mode(b->Contenu());
        if (ma != mb)
            return ma < mb;
        return a->FNumero < b->FNumero;
    });
    TCardinalDynArray resultat;
    resultat.reserve(qsizetype(articles.size()));
    for (std::size_t i = 0; i < articles.size(); ++i)
        if (!ASansDoublons || i == 0 || articles[i] != articles[i - 1])
            resultat.append(articles[i]->FNumero);
    return resultat;
}

TypeTableauDoublons TIndexComparaison_::Doublons()
{
    MettreAJour();
    TypeTableauDoublons resultat;
    const Integer count = FNumerosTries->Count();
    Integer i = 0;
    while (i < count) {
        Integer j = i + 1;
        const void* a = ContenuDe(FNumerosTries->Numero(i));
        while (j < count && FComparateur(a, ContenuDe(FNumerosTries->Numero(j)), 0) == 0)
            ++j;
        if (j - i > 1) {
            TCardinalDynArray groupe;
            for (Integer k = i; k < j; ++k)
                groupe.append(FNumerosTries->Numero(k));
            resultat.append(groupe);
        }
        i = j;
    }
    return resultat;
}

Cardinal TIndexComparaison_::NumeroDeRang(Integer ARang)
{
    MettreAJour();
    return ARang >= 1 && ARang <= FNumerosTries->Count() ? FNumerosTries->Numero(ARang - 1) : 0;
}

Integer TIndexComparaison_::RangDeNumero(Cardinal ANumero)
{
    MettreAJour();
    const Integer count = FNumerosTries->Count();
    if (ANumero == 0)
        return 0;
    if (FDernierRang >= 1 && FDernierRang <= count && FNumerosTries->Numero(FDernierRang - 1) == ANumero)
        return FDernierRang;
    if (FDernierRang >= 0 && FDernierRang < count && FNumerosTries->Numero(FDernierRang) == ANumero)
        return ++FDernierRang;
    if (!Table()->ArticleExiste(ANumero))
        return 0;
    FDernierRang = PositionExacte(ANumero) + 1;
    return FDernierRang;
}

void TIndexComparaison_::Suivant(Integer& ARang, Cardinal& ANumero)
{
    MettreAJour();
    const Integer count = FNumerosTries->Count();
    ++ARang;
    if (ARang > count) {
        ANumero = 0;
        return;
    }
    if (ARang >= 2 && FNumerosTries->Numero(ARang - 2) == ANumero) {
        ANumero = FNumerosTries->Numero(ARang - 1);
        // A walk reads the articles in index order, scattered in memory:
        // fetch the ones a few ranks ahead now.
        if (ARang + 16 <= count)
            __builtin_prefetch(TCustomXi::ContenuArticle(Table(), FNumerosTries->Numero(ARang + 15)));
        return;
    }
    // The index changed under the walk: go on after the current article,
    // or end when it left the index or moved back.
    Integer r = RangDeNumero(ANumero);
    r = r ? r + 1 : 0;
    if (r > ARang && r <= count) {
        ARang = r;
        ANumero = FNumerosTries->Numero(r - 1);
    } else {
        ANumero = 0;
    }
}

TCardinalDynArray TIndexComparaison_::Numeros()
{
    MettreAJour();
    return FNumerosTries->Numeros();
}

Integer TIndexComparaison_::NbArticles()
{
    MettreAJour();
    return FNumerosTries->Count();
}

// ---------------------------------------------------------------------------
// Hooks

bool TIndexComparaison_::AvantCreation(Cardinal ANumero, const void* AEnregistrement)
{
    FNouveauMode = Mode(AEnregistrement);
    FNouveauEgal = false;
    if (FNouveauMode != TypeModeIndexation::modeUnique || Table()->EnChargement())
        return true;
    AppliquerSuppressionsEnAttente();
    FNouveauRang = Chercher(AEnregistrement, TypeModeIndexation::modeUnique, ANumero, 0, 0, FNouveauEgal);
    // A change the server accepted is kept, repeated key or not.
    return !FNouveauEgal || !Table()->UniciteVerifiee();
}

void TIndexComparaison_::ApresCreation(Cardinal ANumero)
{
    AppliquerSuppressionsEnAttente();
    if (FNouveauMode == TypeModeIndexation::modeNonIndexe)
        return;
    if (FNouveauMode == TypeModeIndexation::modeUnique && !Table()->EnChargement()) {
        FNumerosTries->Insert(FNouveauRang, EntreeDe(ANumero));
        if (FNouveauEgal)
            AdmettreSiDoublon(FNouveauRang);
        if (TOptionsDebogageXi::TestsIndex)
            TesterCoherence();
    } else {
        FInsertionsEnAttente->Add(ANumero);
    }
}

bool TIndexComparaison_::AvantModification(Cardinal ANumero, const void* AEnregistrementCourant, const void* ANouvelEnregistrement)
{
    FEtatPlacement = 0;
    FNouveauEgal = false;
    FNouveauMode = Mode(ANouvelEnregistrement);
    const TypeModeIndexation ancienMode = Mode(AEnregistrementCourant);
    if (ancienMode == FNouveauMode
        && (ancienMode == TypeModeIndexation::modeNonIndexe || FComparateur(AEnregistrementCourant, ANouvelEnregistrement, 0) == 0))
        return true;
    AppliquerSuppressionsEnAttente();
    if (ancienMode == TypeModeIndexation::modeNonIndexe) {
        FEtatPlacement = 2;
    } else {
        // Pending first: an article loaded with a repeated unique key waits
        // there too.
        const Integer enAttente = FInsertionsEnAttente->Find(ANumero);
        if (enAttente >= 0) {
            FAncienRang = enAttente;
            FEtatPlacement = 1;
        } else {
            FAncienRang = PositionExacte(ANumero);
            FEtatPlacement = FAncienRang >= 0 ? 3 : 2;
        }
    }
    if (FNouveauMode == TypeModeIndexation::modeUnique && !Table()->EnChargement()) {
        FNouveauRang = Chercher(ANouvelEnregistrement, TypeModeIndexation::modeUnique, ANumero, 0, 0, FNouveauEgal);
        if (FNouveauEgal && Table()->UniciteVerifiee()) {
            FEtatPlacement = 0;
            return false;
        }
    }
    return true;
}

void TIndexComparaison_::ApresModification(Cardinal ANumero)
{
    const bool immediat = FNouveauMode == TypeModeIndexation::modeUnique && !Table()->EnChargement();
    Byte etat = FEtatPlacement;
    FEtatPlacement = 0;
    if (etat == 0)
        return;
    // Its key or its mode changed: whatever it repeated before, it no
    // longer does.
    if (FDoublonsAdmis->Count() > 0)
        FDoublonsAdmis->Remove(ANumero);
    switch (etat) {
    case 1:
        if (!immediat && FNouveauMode != TypeModeIndexation::modeNonIndexe)
            return; // stays pending
        FInsertionsEnAttente->Delete(FAncienRang);
        etat = 2;
        break;
    case 3:
        if (immediat) {
            const Integer vers = FAncienRang < FNouveauRang ? FNouveauRang - 1 : FNouveauRang;
            FNumerosTries->MovePos(FAncienRang, vers);
            // The key changed: so did its image.
            const quint64 entree = EntreeDe(ANumero);
            if (FNumerosTries->GetVal(vers) != entree)
                FNumerosTries->Affecter(vers, entree);
            if (FNouveauEgal)
                AdmettreSiDoublon(vers);
            if (TOptionsDebogageXi::TestsIndex)
                TesterCoherence();
            return;
        }
        FNumerosTries->Delete(FAncienRang);
        etat = 2;
        break;
    default:
        break;
    }
    if (immediat) {
        FNumerosTries->Insert(FNouveauRang, EntreeDe(ANumero));
        if (FNouveauEgal)
            AdmettreSiDoublon(FNouveauRang);
    } else if (FNouveauMode != TypeModeIndexation::modeNonIndexe)
        FInsertionsEnAttente->Add(ANumero);
    if (TOptionsDebogageXi::TestsIndex && immediat)
        TesterCoherence();
}

void TIndexComparaison_::ApresSuppression(const TCardinalDynArray& ANumeros)
{
    for (Cardinal n : ANumeros)
        FSuppressionsEnAttente->Add(n);
}

void TIndexComparaison_::AvantVidage()
{
    FInsertionsEnAttente->Clear();
    FSuppressionsEnAttente->Clear();
    FDoublonsAdmis->Clear();
    FNumerosTries->Clear();
}

TObject* TIndexComparaison_::DebutTransaction()
{
    FNumerosTries->InitTrans();
    FInsertionsEnAttente->InitTrans();
    FSuppressionsEnAttente->InitTrans();
    FDoublonsAdmis->InitTrans();
    return nullptr;
}

void TIndexComparaison_::AnnulationTransaction(TObject*, Integer)
{
    FInsertionsEnAttente->Rollback();
    FNumerosTries->Rollback();
    FSuppressionsEnAttente->Rollback();
    FDoublonsAdmis->Rollback();
}

void TIndexComparaison_::ValidationTransaction(TObject*, Integer)
{
    FNumerosTries->Commit();
    FInsertionsEnAttente->Commit();
    FSuppressionsEnAttente->Commit();
    FDoublonsAdmis->Commit();
}

QString TIndexComparaisonInterne_::ToString() const
{
    return RS_IndexXi::SIndexReferencement.Texte() + TIndexComparaison_::ToString();
}

// ---------------------------------------------------------------------------
// TypeParcoursTrie

void TypeParcoursTrie::Debut(TIndexXi* AIndex)
{
    FEtat = 0;
    FRang = 1;
    FNumero = 0;
    FIndex = AIndex;
    FXi = AIndex->Table();
}

bool TypeParcoursTrie::DebutRecherche(TIndexComparaison_* AIndex, const void* ACle, Integer ANiveau)
{
    Debut(AIndex);
    bool egal;
    FRang = AIndex->ChercherRang(ACle, ANiveau, egal);
    return egal;
}

bool TypeParcoursTrie::Suivant()
{
    switch (FEtat) {
    case 0:
        FEtat = 1;
        FNumero = FIndex->NumeroDeRang(FRang);
        break;
    case 1:
        FIndex->Suivant(FRang, FNumero);
        break;
    default:
        return false;
    }
    if (FNumero == 0) {
        FEtat = 2;
        return false;
    }
    return true;
}

bool TypeParcoursTrie::SuivantAvecContenu(void* AEnregistrement)
{
    if (!Suivant())
        return false;
    FXi->LireArticle(FNumero, AEnregistrement);
    return true;
}

// ---------------------------------------------------------------------------
// TCustomXi: indexes

TComparateurChamps* TCustomXi::PreparerIndex(bool AUnique, const QStringList& AChamps, const QString& AChampBool,
                                             TProcModeIndex_& AMode, TObject*& AObjetMode)
{
    GetModeParChampBool(AChampBool, AUnique, AMode, AObjetMode);
    try {
        return CreerComparateurChamps(AChamps);
    } catch (...) {
        Liberer(AObjetMode);
        AObjetMode = nullptr;
        throw;
    }
}

TIndexComparaison_* TCustomXi::CreerIndex(bool AUnique, const QStringList& AChamps, const QString& AChampBool)
{
    TProcModeIndex_ mode;
    TObject* objetMode = nullptr;
    TComparateurChamps* comparateur = PreparerIndex(AUnique, AChamps, AChampBool, mode, objetMode);
    return TIndexComparaison_::CreerDepuisChamps(this, comparateur, mode, objetMode);
}

TIndexComparaison_* TCustomXi::CreerIndexParComparateur(bool AUnique, const TComparateurContenu_& AComparateur, TObject* AObjetComparateur)
{
    return Nouveau<TIndexComparaison_>(this, TInfoChampDynArray(), AComparateur, AObjetComparateur,
                                       TAuxDeclIndex::ChoisirMode(AUnique), nullptr);
}

void TCustomXi::GetModeParChampBool(const QString& AChampBool, bool AUnique, TProcModeIndex_& AMode, TObject*& AObjet)
{
    AObjet = nullptr;
    if (AChampBool.isEmpty()) {
        AMode = TAuxDeclIndex::ChoisirMode(AUnique);
        return;
    }
    const bool inverse = AChampBool.startsWith(u'!');
    const QString nom = inverse ? AChampBool.mid(1) : AChampBool;
    TInfoChamp* champ = GetInfosChamps()->GetInfoChamp(nom);
    if (!champ)
        throw EExceptionErreurCreationIndex(RS_DescripteursChamps::SChampInexistant, {nom});
    const TypeModeIndexation modeIndexe = AUnique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
    auto* filtre = inverse ? new TFiltreChampBool(champ->FOffset, modeIndexe, TypeModeIndexation::modeNonIndexe)
                           : new TFiltreChampBool(champ->FOffset, TypeModeIndexation::modeNonIndexe, modeIndexe);
    AMode = TProcModeIndex_::De<&TFiltreChampBool::Filtrer>(filtre);
    AObjet = filtre;
}

void TCustomXi::TerminerChargement()
{
    if (FNbChargements == 0 || --FNbChargements > 0)
        return;
    // Articles loaded with a unique key wait in the pending set; a creation
    // searches only the placed ones.
    for (TIndexComparaison_* index : IndexesComparaison())
        index->MettreAJour();
}

void TCustomXi::ReserverChargement(Cardinal ANombre)
{
    if (FNbChargements == 0 || ANombre == 0)
        return;
    FListeArticles->Reserver(FListeArticles->Count() + Integer(ANombre));
    for (TIndexComparaison_* index : IndexesComparaison())
        index->ReserverInsertions(Integer(ANombre));
}

void TCustomXi::RendreIndexNonUnique(TIndexComparaison_* AIndex)
{
    if (!AIndex->EstUniforme())
        throw Exception(QString(RS_IndexXi::SIndexNonUniforme));
    AIndex->SetProcMode(TAuxDeclIndex::ModeNonUnique(), nullptr);
}

void TCustomXi::RendreIndexUnique(TIndexComparaison_* AIndex, const TResolveurDoublons& AResolveur)
{
    TypeTableauDoublons doublons = AIndex->Doublons();
    if (!doublons.isEmpty()) {
        if (!AResolveur)
            throw EExceptionDetectionDoublon(QString());
        AResolveur(doublons);
        if (!AIndex->Doublons().isEmpty())
            throw EExceptionDetectionDoublon(QString());
    }
    AIndex->SetProcMode(TAuxDeclIndex::ModeUnique(), nullptr);
}

QList<TIndexComparaison_*> TCustomXi::IndexesComparaison() const
{
    QList<TIndexComparaison_*> resultat;
    for (THookXi* h : FHooks)
        if (auto* index = dynamic_cast<TIndexComparaison_*>(h))
            resultat.append(index);
    return resultat;
}

QList<TIndexComparaison_*> TCustomXi::IndexesUniques() const
{
    QList<TIndexComparaison_*> resultat;
    for (TIndexComparaison_* index : IndexesComparaison())
        if (index->EstUnique())
            resultat.append(index);
    return resultat;
}

TInfoChampDynArray TCustomXi::ChampsIndex(const TIndexComparaison_* AIndex)
{
    return AIndex->ChampsCles();
}

TIndexComparaison_* TCustomXi::ChercherIndexSurChamps(const TInfoChampDynArray& AChamps) const
{
    auto memesChamps = [&](const TIndexComparaison_* index) {
        const TInfoChampDynArray& cles = index->ChampsCles();
        if (AChamps.isEmpty() || cles.size() < AChamps.size())
            return false;
        for (qsizetype i = 0; i < AChamps.size(); ++i) {
            bool trouve = false;
            for (TInfoChamp* c : AChamps)
                if (c && cles[i] && (c == cles[i] || c->FNomChamp.compare(cles[i]->FNomChamp, Qt::CaseInsensitive) == 0))
                    trouve = true;
            if (!trouve)
                return false;
        }
        return true;
    };
    TIndexComparaison_* premierUniforme = nullptr;
    for (TIndexComparaison_* index : IndexesComparaison()) {
        if (!index->EstUniforme() || !memesChamps(index))
            continue;
        if (index->EstUnique())
            return index;
        if (!premierUniforme)
            premierUniforme = index;
    }
    return premierUniforme;
}

TIndexComparaison_* TCustomXi::CreerIndexInterne(TComparateurChamps* AComparateur)
{
    return Nouveau<TIndexComparaisonInterne_>(this, AComparateur->GetChamps(),
                                              TComparateurContenu_::De<&TComparateurChamps::ComparerArticles>(AComparateur),
                                              AComparateur, TAuxDeclIndex::ModeNonUnique(), nullptr);
}
