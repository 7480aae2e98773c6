#include "core/xi/CustomXi.h"

#include "core/xi/IndexXi.h"

#include "core/serialization/DescripteursChamps.h"
#include "core/serialization/ParametresSerialisation.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>
#include <utility>

thread_local Integer DerniereErreurXiThread = 0;

// ---------------------------------------------------------------------------
// Allocators

TAllocateurArticlesXi::TAllocateurArticlesXi(const TypeDescriptionEnregistrement* ADescription, Integer ANbPremierBloc)
    : FDescription(ADescription), FTailleElement((sizeof(TArticleXi_) + ADescription->TailleEnregistrement + 7) / 8 * 8),
      FNbPremierBloc(qMax(ANbPremierBloc, 1)), FNbProchainBloc(FNbPremierBloc)
{
}

void TAllocateurArticlesXi::NouveauBloc()
{
    // A full block is one 2 MB page, its memory header included.
    const std::size_t grandBloc = cv_xi::CTailleGrandePage - cv_xi::CTailleEnTeteMemoire;
    std::size_t taille = sizeof(TEnteteBloc) + FTailleElement * std::size_t(FNbProchainBloc);
    if (taille >= grandBloc)
        taille = qMax(grandBloc, sizeof(TEnteteBloc) + FTailleElement);
    else
        FNbProchainBloc += FNbProchainBloc / 2 + 1;
    auto* bloc = static_cast<TEnteteBloc*>(cv_xi::AllouerMemoire(taille));
    bloc->Precedent = FDernierBloc;
    FDernierBloc = bloc;
    FLibre = reinterpret_cast<char*>(bloc + 1);
    FFinBloc = FLibre + (taille - sizeof(TEnteteBloc)) / FTailleElement * FTailleElement;
}

void TAllocateurArticlesXi::Clear()
{
    while (FDernierBloc) {
        TEnteteBloc* bloc = FDernierBloc;
        FDernierBloc = bloc->Precedent;
        cv_xi::LibererMemoire(bloc);
    }
    FLibre = nullptr;
    FFinBloc = nullptr;
    FRecyclage = nullptr;
    FNbElemsAlloues = 0;
    FNbProchainBloc = FNbPremierBloc;
}

// ---------------------------------------------------------------------------
// THookXi

THookXi::THookXi(TCustomXi* ATable) : TObjetInterfacable(TLiberation::ParLeProprietaire), FTable(ATable) {}

THookXi::~THookXi()
{
    if (FTable)
        FTable->RetirerHook(this);
}

bool THookXi::AvantCreation(Cardinal, const void*) { return true; }
void THookXi::ApresCreation(Cardinal) {}
bool THookXi::AvantModification(Cardinal, const void*, const void*) { return true; }
void THookXi::ApresModification(Cardinal) {}
bool THookXi::AvantSuppression(const TCardinalDynArray&, const TypeEnregistrementsXi&) { return true; }
void THookXi::ApresSuppression(const TCardinalDynArray&) {}
void THookXi::AvantVidage() {}

// ---------------------------------------------------------------------------
// EExceptionArticleInexistant

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi* ATable, Cardinal ANumero)
    : Exception(TOptionsDebogageXi::MessagesDetailles && ATable
                    ? ATable->ClassName() + u' ' + RS_CustomXi::SArticleInexistant.Texte()
                    : RS_CustomXi::SArticleInexistant.Texte()),
      FTable(ATable), FNumero(ANumero)
{
}

// ---------------------------------------------------------------------------
// TCustomXi: construction

TCustomXi::TCustomXi(const TypeDescriptionEnregistrement& ADescription)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FDescription(ADescription)
{
    FAllocateurArticles = new TAllocateurArticlesXi(&FDescription, 10);
    FAllocateurBackups = new TAllocateurBackups(&FDescription, 5);
    FAllocateurBufferTmp = new TAllocateurBufferTmp(Integer(FDescription.TailleEnregistrement), 1);
    FListeArticles = new TListeArticlesXi;
    FNumerosLibres = new TEnsemble_Transactionnel;
    FIndexCreation = new TIndexCreation_(this);
    void* memoire = std::calloc(1, sizeof(TArticleXi_) + FDescription.TailleEnregistrement);
    if (!memoire)
        throw std::bad_alloc();
    FArticleVide = static_cast<TArticleXi_*>(memoire);
    FDescription.Construire(FArticleVide->Contenu());
}

TCustomXi::~TCustomXi()
{
    while (EstEnTransaction())
        AnnulerTransaction();
    FreeAndNil(FIndexCreation);
    while (!FHooks.isEmpty()) {
        THookXi* h = FHooks.takeLast();
        h->FTable = nullptr;
        Liberer(h);
    }
    ReleaserTousLesArticles();
    FreeAndNil(FNumerosLibres);
    FreeAndNil(FListeArticles);
    FreeAndNil(FAllocateurArticles);
    FreeAndNil(FAllocateurBackups);
    FreeAndNil(FAllocateurBufferTmp);
    FSerialiseurAuto = nullptr;
    FreeAndNil(FInfosChamps);
    FreeAndNil(FObjetAuxiliaire);
    FDescription.Finaliser(FArticleVide->Contenu());
    std::free(FArticleVide);
}

// Outside any transaction: every live article is in the list.
void TCustomXi::ReleaserTousLesArticles()
{
    if (FDescription.Gere)
        for (Integer i = 0; i < FListeArticles->Count(); ++i)
            if (TArticleXi_* a = FListeArticles->GetVal(i))
                FDescription.Finaliser(a->Contenu());
    FAllocateurArticles->Clear();
}

// ---------------------------------------------------------------------------
// Reading

void TCustomXi::VerifierArticleExiste(const TCustomXi* ATable, Cardinal ANumero, bool AZeroAutorise)
{
    if (ATable && ATable->ArticleExiste(ANumero))
        return;
    if (ATable && ANumero == 0 && AZeroAutorise)
        return;
    throw EExceptionArticleInexistant(ATable, ANumero);
}

TArticleXi_* TCustomXi::ArticleAbsent(Cardinal ANumero, Byte AMode) const
{
    switch (AMode) {
    case 1:
        throw EExceptionArticleInexistant(this, ANumero);
    case 2:
    case 3:
        return FArticleVide;
    default:
        return nullptr;
    }
}

bool TCustomXi::LireArticle(Cardinal ANumero, void* ADestination) const
{
    const TArticleXi_* a = ArticleDe(ANumero);
    FDescription.Copier(a ? a->Contenu() : FArticleVide->Contenu(), ADestination);
    return a != nullptr;
}

TCardinalDynArray TCustomXi::GetNumerosArticles() const
{
    TCardinalDynArray resultat;
    resultat.reserve(FNbArticles);
    const Cardinal max = NumeroMax();
    if (FNumerosLibres->Count() == 0) {
        for (Cardinal n = 1; n <= max; ++n)
            resultat.append(n);
        return resultat;
    }
    for (Cardinal n = 1; n <= max; ++n)
        if (FListeArticles->GetVal(Integer(n - 1)))
            resultat.append(n);
    return resultat;
}

TCardinalDynArray TCustomXi::FiltrerNumerosExistants(const TCardinalDynArray& ANumeros) const
{
    TCardinalDynArray resultat;
    resultat.reserve(ANumeros.size());
    for (Cardinal n : ANumeros)
        if (ArticleExiste(n))
            resultat.append(n);
    return resultat;
}

Cardinal TCustomXi::ArticleAuHasard() const
{
    if (FNbArticles == 0)
        return 0;
    const Integer rang = Integer(QRandomGenerator::global()->bounded(FNbArticles)) + 1;
    return FIndexCreation->NumeroDeRang(rang);
}

QList<THookXi*> TCustomXi::HooksRefusantCreation(const void* AEnregistrement)
{
    QList<THookXi*> resultat;
    const Cardinal n = ProchainNumero();
    const TInstantaneHooks hooks = InstantaneHooks();
    for (THookXi* h : hooks)
        if (!h->AvantCreation(n, AEnregistrement))
            resultat.append(h);
    return resultat;
}

TInfosChamps* TCustomXi::GetInfosChamps()
{
    if (!FInfosChamps)
        FInfosChamps = TInfosChamps::CreerDepuisType(FDescription.TypeInfo);
    return FInfosChamps;
}

QStringList TCustomXi::GetNomsChamps()
{
    return GetInfosChamps()->GetNomChamps();
}

TComparateurChamps* TCustomXi::CreerComparateurChamps(const QStringList& AChamps)
{
    return TComparateurChamps::CreerDepuisChamps(AChamps, GetInfosChamps());
}

Ref<ISerialisateurParametre> TCustomXi::GetSerialiseurAuto()
{
    if (!FSerialiseurAuto)
        FSerialiseurAuto = SerialisateurDeType(FDescription.TypeInfo);
    return FSerialiseurAuto;
}

TCardinalDynArray TCustomXi::TrierNumeros(const TCardinalDynArray& ANumeros, const TComparaisonEnregistrements& AComparaison,
                                          const TFiltreArticleXi& AFiltre, bool ASansDoublons) const
{
    std::vector<const TArticleXi_*> articles;
    articles.reserve(std::size_t(ANumeros.size()));
    for (Cardinal n : ANumeros) {
        const TArticleXi_* a = ArticleDe(n);
        if (!a)
            continue;
        if (AFiltre && !AFiltre(n, a->Contenu()))
            continue;
        articles.push_back(a);
    }
    std::stable_sort(articles.begin(), articles.end(), [&](const TArticleXi_* a, const TArticleXi_* b) {
        const Integer c = AComparaison(a->Contenu(), b->Contenu());
        return c != 0 ? c < 0 : a->FNumero < b->FNumero;
    });
    TCardinalDynArray resultat;
    resultat.reserve(qsizetype(articles.size()));
    for (std::size_t i = 0; i < articles.size(); ++i) {
        if (ASansDoublons && i > 0 && articles[i] == articles[i - 1])
            continue;
        resultat.append(articles[i]->FNumero);
    }
    return resultat;
}

// ---------------------------------------------------------------------------
// Hooks

void TCustomXi::AjouterHook(THookXi* AHook)
{
    AHook->FTable = this;
    FHooks.append(AHook);
}

void TCustomXi::RetirerHook(THookXi* AHook)
{
    const qsizetype i = FHooks.lastIndexOf(AHook);
    if (i >= 0)
        FHooks.removeAt(i);
    if (FHookRefus == AHook)
        FHookRefus = nullptr;
}

// ---------------------------------------------------------------------------
// Scratch records

void* TCustomXi::AllouerEnregistrementTemporaire(bool AMettreAZero)
{
    void* buffer = FAllocateurBufferTmp->Allouer();
    if (AMettreAZero)
        std::memset(buffer, 0, FDescription.TailleEnregistrement);
    return buffer;
}

void TCustomXi::LibererEnregistrementTemporaire(void* ABuffer, bool AFinaliser)
{
    if (!ABuffer)
        return;
    if (AFinaliser)
        FDescription.Vider(ABuffer);
    FAllocateurBufferTmp->Relacher(ABuffer);
}

// ---------------------------------------------------------------------------
// Changes

Cardinal TCustomXi::CreerArticle(const void* AEnregistrement)
{
    const bool deplacer = std::exchange(FDeplacerEnregistrement, false) && FDescription.ProcDeplacement;
    FHookRefus = nullptr;
    const Cardinal n = ProchainNumero();
    if (THookXi* refus = PremierHookRefusant([&](THookXi* h) { return h->AvantCreation(n, AEnregistrement); })) {
        FHookRefus = refus;
        SetDerniereErreur(CXiCreationRefusee);
        return 0;
    }
    Materialiser();
    if (FNumerosLibres->Count() > 0)
        FNumerosLibres->Delete(0);
    TArticleXi_* a = deplacer ? FAllocateurArticles->AllouerArticleNonConstruit() : FAllocateurArticles->AllouerArticle();
    if (deplacer)
        FDescription.ProcDeplacement(const_cast<void*>(AEnregistrement), a->Contenu());
    else
        FDescription.Copier(AEnregistrement, a->Contenu());
    if (FTransactionCourante) {
        a->FTransaction = FTransactionCourante->Niveau + 1;
        AjouterCree(FTransactionCourante, a);
    }
    a->FNumero = n;
    if (Cardinal(FListeArticles->Count()) >= n)
        FListeArticles->Affecter(Integer(n - 1), a);
    else
        FListeArticles->Ajouter(a);
    ++FNbArticles;
    PremierHookRefusant([&](THookXi* h) {
        h->ApresCreation(n);
        return true;
    });
    SetDerniereErreur(CXiCree);
    return n;
}

bool TCustomXi::ModifierArticle(Cardinal ANumero, const void* ANouvelEnregistrement)
{
    FHookRefus = nullptr;
    TArticleXi_* a = ArticleDe(ANumero);
    if (!a) {
        SetDerniereErreur(CXiModificationArticleInexistant);
        return false;
    }
    if (!FHooks.isEmpty()) {
        const TInstantaneHooks hooks = InstantaneHooks();
        for (THookXi* h : hooks)
            if (!h->AvantModification(ANumero, a->Contenu(), ANouvelEnregistrement)) {
                FHookRefus = h;
                SetDerniereErreur(CXiModificationRefusee);
                return false;
            }
    }
    Materialiser();
    if (TInfosTransaction* t = FTransactionCourante) {
        if (a->FTransaction != t->Niveau + 1 && a->FTransaction != t->Niveau + 2) {
            TArticleXi_* copie = FAllocateurBackups->AllouerArticle();
            copie->FTransaction = a->FTransaction;
            a->FTransaction = t->Niveau + 2;
            copie->FSource = a;
            t->Backups.push_back(copie);
            FDescription.Copier(a->Contenu(), copie->Contenu());
        }
    }
    if (ANouvelEnregistrement != a->Contenu())
        FDescription.Copier(ANouvelEnregistrement, a->Contenu());
    if (!FHooks.isEmpty()) {
        const TInstantaneHooks hooks = InstantaneHooks();
        for (THookXi* h : hooks)
            h->ApresModification(ANumero);
    }
    SetDerniereErreur(CXiFait);
    return true;
}

bool TCustomXi::SupprimerArticles(const TCardinalDynArray& ANumeros)
{
    SetDerniereErreur(CXiFait);
    FHookRefus = nullptr;
    for (Cardinal n : ANumeros)
        if (!ArticleExiste(n)) {
            SetDerniereErreur(CXiSuppressionArticleInexistant);
            return false;
        }
    // A number given twice would be freed twice and counted twice: it is
    // deleted once.
    TCardinalDynArray numeros = ANumeros;
    if (numeros.size() > 1) {
        TCardinalDynArray tries = ANumeros;
        std::sort(tries.begin(), tries.end());
        if (std::adjacent_find(tries.begin(), tries.end()) != tries.end()) {
            numeros.clear();
            THashSet<Cardinal> vus;
            for (Cardinal n : ANumeros)
                if (vus.Add(n))
                    numeros.append(n);
        }
    }
    if (!FHooks.isEmpty()) {
        TypeEnregistrementsXi enregistrements;
        enregistrements.reserve(numeros.size());
        for (Cardinal n : numeros)
            enregistrements.append(ArticleDe(n)->Contenu());
        const TInstantaneHooks hooks = InstantaneHooks();
        for (THookXi* h : hooks)
            if (!h->AvantSuppression(numeros, enregistrements)) {
                FHookRefus = h;
                SetDerniereErreur(CXiSuppressionArticleInexistant);
                return false;
            }
    }
    Materialiser();
    Cardinal nbRestants = FNbArticles;
    for (Cardinal k : numeros) {
        const Cardinal max = nbRestants + Cardinal(FNumerosLibres->Count());
        if (k != max) {
            FNumerosLibres->Add(k);
        } else {
            // The highest goes: free numbers above the next highest existing
            // one are dropped, so that numbering restarts right after it.
            Cardinal h = k - 1;
            while (FNumerosLibres->Count() > 0 && FNumerosLibres->Dernier() == h) {
                FNumerosLibres->Delete(FNumerosLibres->Count() - 1);
                --h;
            }
        }
        TArticleXi_* a = FListeArticles->Affecter(Integer(k - 1), nullptr);
        LibererArticleSupprime(a);
        --nbRestants;
    }
    if (!FHooks.isEmpty()) {
        const TInstantaneHooks hooks = InstantaneHooks();
        for (THookXi* h : hooks)
            h->ApresSuppression(numeros);
    }
    FNbArticles = nbRestants;
    return true;
}

void TCustomXi::ViderEnregistrement(void*) {}

bool TCustomXi::EstModifiable(Cardinal) { return true; }

bool TCustomXi::EstSupprimable(Cardinal) { return true; }

void TCustomXi::Vider()
{
    Materialiser();
    {
        const TInstantaneHooks hooks = InstantaneHooks();
        for (THookXi* h : hooks)
            h->AvantVidage();
    }
    if (FTransactionCourante) {
        for (Integer i = 0; i < FListeArticles->Count(); ++i)
            if (TArticleXi_* a = FListeArticles->GetVal(i))
                LibererArticleSupprime(a);
    } else {
        ReleaserTousLesArticles();
    }
    FNumerosLibres->Clear();
    FListeArticles->Clear();
    FNbArticles = 0;
}

bool TCustomXi::EstChampSecret(const QString& AChamp) const
{
    for (const QString& secret : FChampsSecrets)
        if (AChamp == secret || (AChamp.startsWith(secret) && AChamp.size() > secret.size() &&
                                 (AChamp.at(secret.size()) == u'.' || AChamp.at(secret.size()) == u'[')))
            return true;
    return false;
}
