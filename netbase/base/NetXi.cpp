#include "netbase/base/NetXi.h"

#include "netbase/base/NetResultat.h"

#include "core/serialization/FormateurBinaire.h"

#include <QtEndian>

#include <algorithm>

namespace RS_NetXi {
CV_RESOURCESTRING(NetXi, SErreurEcritureEntete, "%s : Erreur écriture entête")
CV_RESOURCESTRING(NetXi, SErreurLectureEntete, "%s : Erreur lecture entête")
CV_RESOURCESTRING(NetXi, SErreurNombreArticles, "Erreur nombre articles écrits")
CV_RESOURCESTRING(NetXi, SErreurEcritureDonnees, "Erreur écriture données de la table %s")
CV_RESOURCESTRING(NetXi, SArticleInexistant, "Demande écriture article inexistant")
CV_RESOURCESTRING(NetXi, SException, "Exception = ")
CV_RESOURCESTRING(NetXi, STailleEcrite, "Taille écrite non valide")
CV_RESOURCESTRING(NetXi, SCanary, "%s - Canary article non vérifié (décalage ?)")
CV_RESOURCESTRING(NetXi, SArticleNonEcrit, "%s - Article non écrit")
CV_RESOURCESTRING(NetXi, SErreurChargement, "LireDonnee %s : Erreur chargement")
CV_RESOURCESTRING(NetXi, SErreurConvertion, "LireArticle %s : Erreur de convertion")
CV_RESOURCESTRING(NetXi, SIdentZero, "LireArticle %s : Ident = 0")
CV_RESOURCESTRING(NetXi, SErreurCreation, "LireArticle %s : Erreur de création - %s")
CV_RESOURCESTRING(NetXi, SErreurPostTable, "Erreur convertisseurs PostTable %s")
CV_RESOURCESTRING(NetXi, SExceptionAction, "Exception TActionPostLectureArticle.DoExecuter")
CV_RESOURCESTRING(NetXi, SModificationImpossible, "Impossible de modifier un article (%s) - Erreur = %d")
CV_RESOURCESTRING(NetXi, SCreationImpossible, "Impossible de créer un article (%s) - Erreur = %d")
CV_RESOURCESTRING(NetXi, SSuppressionImpossible, "Impossible de supprimer un article (%s) - Erreur = %d")
CV_RESOURCESTRING(NetXi, SSuppressionsImpossibles, "Impossible de supprimer des articles (%s) - Erreur = %d")
CV_RESOURCESTRING(NetXi, SNombreArticlesLu, "%s : nombre d'articles incohérent (décalage ?)")
} // namespace RS_NetXi

namespace {

Int64 Reste(IFormatter* AFormateur)
{
    TStream* flux = AFormateur->GetFlux();
    return flux ? flux->Size() - flux->Position() : 0;
}

} // namespace

// --- TCustomNetTable ---------------------------------------------------------

TCustomNetTable::TCustomNetTable(TNetBase* ANetBase, const QString& ANom, const TypeVersion& AVersion,
                                 const Ref<IChiffreur>& AChiffreur, const TBytes& AVecteur)
    : TCustomNetDonnee(ANetBase, ANom), FChiffreur(AChiffreur), FVecteur(AVecteur)
{
    SetVersion(AVersion);
}

TCustomNetTable::~TCustomNetTable() = default;

void TCustomNetTable::EcrireNet(IFormatter* AFormateur)
{
    try {
        if (!FChiffreur) {
            EcrireEnregistrement(AFormateur);
            return;
        }
        TMemoryStream memoire;
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(AFormateur->GetEncodage(), &memoire));
        EcrireEnregistrement(f.Get());
        if (!FVecteur.isEmpty())
            FChiffreur->SetVecteurInitialisation(FVecteur);
        const TBytes chiffre = FChiffreur->ChiffrerBuffer(memoire.Memory(), Integer(memoire.Size()));
        AFormateur->EcrireLongInt(Integer(chiffre.size()));
        if (!chiffre.isEmpty() && AFormateur->EcrireOctets(chiffre.constData(), Integer(chiffre.size())) != chiffre.size())
            throw EWriteError(RS_NetXi::STailleEcrite.Texte());
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception& E) {
        LeverErreurNet<EExceptionEcritureFichier>(E.Message());
    }
}

void TCustomNetTable::LireNet(IFormatter* AFormateur)
{
    try {
        if (!FChiffreur) {
            LireEnregistrement(AFormateur);
            return;
        }
        Integer n = 0;
        AFormateur->LireLongInt(n);
        if (n < 0 || n > Reste(AFormateur))
            throw EReadError();
        TBytes chiffre(n, 0);
        if (n > 0 && AFormateur->LireOctets(chiffre.data(), n) != n)
            throw EReadError();
        if (!FVecteur.isEmpty())
            FChiffreur->SetVecteurInitialisation(FVecteur);
        const TBytes clair = FChiffreur->DechiffrerOctets(chiffre);
        TMemoryStream memoire;
        memoire.WriteBuffer(clair.constData(), clair.size());
        memoire.SetPosition(0);
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(AFormateur->GetEncodage(), &memoire));
        LireEnregistrement(f.Get());
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception& E) {
        LeverErreurNet<EExceptionLectureFichier>(E.Message());
    }
}

// --- Post-read actions, dummy persistence -----------------------------------

Ref<IResultat> TActionPostLectureArticle::DoExecuter(Cardinal ANumeroArticle)
{
    if (!FActif)
        return {};
    try {
        return Executer(ANumeroArticle);
    } catch (const Exception& E) {
        return Erreur(RS_NetXi::SExceptionAction.Texte() + E.Message());
    }
}

Cardinal TPersistanceBidonPourIdentsAuto::Creer(const void* AEnregistrement)
{
    void* copie = FXi->AllouerEnregistrementTemporaire(true);
    FXi->CopierEnregistrement(AEnregistrement, copie);
    FXi->EcrireIdentEnregistrement(copie, FXi->NouvelIdent());
    const Cardinal n = FXi->CreerArticle(copie);
    FXi->LibererEnregistrementTemporaire(copie, true);
    if (n == 0) {
        FXi->SetDernierIdent(FXi->DernierIdent() - 1);
        throw EExceptionCreationImpossible(FXi);
    }
    return n;
}

bool TPersistanceBidonPourIdentsAuto::Modifier(Cardinal ANumero, const void* AEnregistrement)
{
    if (!FXi->ModifierArticle(ANumero, AEnregistrement))
        throw EExceptionModificationImpossible();
    return true;
}

void TPersistanceBidonPourIdentsAuto::Supprimer(const TCardinalDynArray& ANumeros)
{
    if (!FXi->SupprimerArticles(ANumeros))
        throw EExceptionArticleInexistant(FXi, ANumeros.value(0));
}

// --- TNetXi ------------------------------------------------------------------

TNetXi::TNetXi(TNetBase* ANetBase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
               Cardinal ATailleMoyenne, Byte ACacheServeurOptimise, const Ref<IChiffreur>& AChiffreur, const TBytes& AVecteur)
    : TCustomNetTable(ANetBase, ANom, AVersion, AChiffreur, AVecteur),
      FXi(AXi),
      FArticlesParBloc(Cardinal(std::max<Integer>(16384 / std::max<Integer>(Integer(ATailleMoyenne), 1), 1))),
      FCacheServeurOptimise(ACacheServeurOptimise)
{
    if (FXi && !(ANetBase && (ANetBase->GetOptions() & 1)))
        FXi->SetPersistance(Ref<IPersistanceXi>(static_cast<IPersistanceXi*>(this)));
}

TNetXi::~TNetXi()
{
    if (FXi && FXi->GetPersistance().Get() == static_cast<IPersistanceXi*>(this))
        FXi->SetPersistance(nullptr);
    for (TActionPostLectureArticle* a : std::as_const(FActionsPostLecture))
        Liberer(a);
}

void TNetXi::AjouterActionPostLecture(TActionPostLectureArticle* AAction)
{
    if (AAction)
        FActionsPostLecture.append(AAction);
}

Cardinal TNetXi::Creer(const void* AEnregistrement)
{
    void* article = FXi->AllouerEnregistrementTemporaire(true);
    FXi->CopierEnregistrement(AEnregistrement, article);
    const Cardinal ident = FXi->DernierIdent() + 1;
    FXi->EcrireIdentEnregistrement(article, ident);
    Cardinal n = 0;
    try {
        AvantCreation(article, ident);
        n = FXi->CreerArticle(article);
    } catch (...) {
        FXi->LibererEnregistrementTemporaire(article, true);
        throw;
    }
    FXi->LibererEnregistrementTemporaire(article, true);
    if (n == 0) {
        Ref<IResultat> r(Nouveau<TResultatBaseCreationImpossible>(Nom(), QString()));
        throw EResultat(r.Get());
    }
    FXi->SetDernierIdent(ident);
    CommandeCreation(n);
    ApresCreation(n);
    return n;
}

bool TNetXi::Modifier(Cardinal ANumero, const void* AEnregistrement)
{
    AvantModification(ANumero, AEnregistrement);
    if (!FXi->ModifierArticle(ANumero, AEnregistrement)) {
        Ref<IResultat> r(Nouveau<TResultatBaseModificationImpossible>(Nom(), QString()));
        throw EResultat(r.Get());
    }
    CommandeModification(ANumero);
    ApresModification(ANumero);
    return true;
}

void TNetXi::Supprimer(const TCardinalDynArray& ANumeros)
{
    TCardinalDynArray idents;
    for (Cardinal n : ANumeros)
        idents.append(FXi->GetIdent(n));
    try {
        AvantSuppression(idents);
    } catch (const Exception&) {
        // The deletion goes on: the hook only records.
    }
    CommandeSuppression(idents);
    if (!FXi->SupprimerArticles(ANumeros)) {
        Ref<IResultat> r(Nouveau<TResultatBaseSuppressionImpossible>(Nom()));
        throw EResultat(r.Get());
    }
    ApresSuppression(idents);
}

Ref<IResultat> TNetXi::ExecuterCommandeArticle(bool AModification, Cardinal AIdent)
{
    if (!FXi)
        return {};
    const bool lecture = InfosNetBase() && (InfosNetBase()->GetEtats() & (1u << EtatNetBase::LectureDonnees));
    const Cardinal numero = AModification ? FXi->ChercherParIdent(AIdent) : 0;
    if (AModification && numero == 0)
        return {};
    InitialiserArticleDeTravail();
    void* article = ArticleDeTravail();
    if (AModification)
        FXi->LireArticle(numero, article);
    Ref<IResultat> conversion;
    NetVersArticle(conversion, article, AModification);
    if (conversion)
        return conversion;
    if (!lecture) {
        try {
            if (AModification)
                AvantModification(numero, article);
            else
                AvantCreation(article, FXi->LireIdentEnregistrement(article));
        } catch (const Exception&) {
        }
    }
    const Cardinal ident = FXi->LireIdentEnregistrement(article);
    if (ident > FXi->DernierIdent())
        FXi->SetDernierIdent(ident);
    Cardinal n = numero;
    const bool fait = AModification ? FXi->AppliquerModification(numero, article) : (n = FXi->AppliquerCreation(article)) != 0;
    if (!fait)
        return Erreur(Format(AModification ? RS_NetXi::SModificationImpossible.Texte() : RS_NetXi::SCreationImpossible.Texte(),
                             {Nom(), -DerniereErreurXiThread}));
    Ref<IResultat> r;
    if (lecture) {
        ApresLectureArticle(r, n, TCustomXi::ContenuArticle(FXi, n));
    } else {
        try {
            if (AModification)
                ApresModification(n);
            else
                ApresCreation(n);
        } catch (const Exception&) {
        }
    }
    return r;
}

Ref<IResultat> TNetXi::ExecuterSuppressionArticles(const TCardinalDynArray& AIdents)
{
    if (!FXi)
        return {};
    // While the base is read, received deletions are part of the load and
    // announce nothing; otherwise the hooks publish them as the program's own.
    const bool lecture = InfosNetBase() && (InfosNetBase()->GetEtats() & (1u << EtatNetBase::LectureDonnees));
    if (!lecture) {
        try {
            AvantSuppression(AIdents);
        } catch (const Exception&) {
        }
    }
    TCardinalDynArray numeros;
    for (Cardinal ident : AIdents)
        if (const Cardinal n = FXi->ChercherParIdent(ident))
            numeros.append(n);
    if (!numeros.isEmpty() && !FXi->AppliquerSuppression(numeros))
        return Erreur(Format(AIdents.size() == 1 ? RS_NetXi::SSuppressionImpossible.Texte() : RS_NetXi::SSuppressionsImpossibles.Texte(),
                             {Nom(), -DerniereErreurXiThread}));
    if (!lecture) {
        try {
            ApresSuppression(AIdents);
        } catch (const Exception&) {
        }
    }
    return {};
}

QString TNetXi::NomClasseTable()
{
    return FXi ? FXi->ClassName() : QString();
}

Cardinal TNetXi::NombreArticles()
{
    return FXi ? FXi->NbArticles() : 0;
}

void TNetXi::AjouterIdentEnvoiPartiel(Cardinal AIdent)
{
    auto it = std::lower_bound(FEnsembleEnvoiPartiel.begin(), FEnsembleEnvoiPartiel.end(), AIdent);
    if (it == FEnsembleEnvoiPartiel.end() || *it != AIdent)
        FEnsembleEnvoiPartiel.insert(it, AIdent);
}

TCardinalDynArray TNetXi::NumerosAEcrire()
{
    TCardinalDynArray numeros;
    if (!FXi)
        return numeros;
    if (GetEnvoiPartiel()) {
        // Idents without article are left out, and so out of the count.
        for (Cardinal ident : std::as_const(FEnsembleEnvoiPartiel))
            if (const Cardinal n = FXi->ChercherParIdent(ident))
                numeros.append(n);
        return numeros;
    }
    if (FXi->IndexIdent())
        return FXi->IndexIdent()->Numeros();
    for (Cardinal n = 1; n <= FXi->NumeroMax(); ++n)
        if (FXi->ArticleExiste(n))
            numeros.append(n);
    return numeros;
}

void TNetXi::EcrireEnteteDonnee(Ref<IResultat>&, IFormatter* AFormateur)
{
    // The head announces exactly the entries that follow: with partial
    // sending, the articles found, not the idents asked.
    FNumerosAEcrire = NumerosAEcrire();
    FNombreArticles = Cardinal(FNumerosAEcrire.size());
    const quint32 entete[2] = {qToLittleEndian(FXi ? FXi->DernierIdent() : 0u), qToLittleEndian(FNombreArticles)};
    if (AFormateur->EcrireOctets(entete, 8) != 8)
        LeverErreurNet<EExceptionEcritureFichier>(Format(RS_NetXi::SErreurEcritureEntete.Texte(), {Nom()}));
}

void TNetXi::EcrireDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur)
{
    const QString titre = Format(RS_NetXi::SErreurEcritureDonnees.Texte(), {Nom()});
    const bool partiel = GetEnvoiPartiel();
    Ref<IGestionDefinitionsBlocsNetXi> blocs = NetBase() && !partiel ? NetBase()->GestionDefinitionsBlocs() : Ref<IGestionDefinitionsBlocsNetXi>();
    TStream* flux = blocs ? AFormateur->GetFlux() : nullptr;
    Cardinal rang = 0;
    for (Cardinal numero : std::as_const(FNumerosAEcrire)) {
        ++rang;
        const Int64 debut = flux ? flux->Position() : 0;
        AjouterResultat(EcrireArticle(AFormateur, numero, partiel ? 0 : rang).Get(), AResultat, titre);
        if (flux)
            blocs->NoterArticle(this, debut, flux->Position(), FXi->GetIdent(numero), rang, FNombreArticles);
    }
    if (rang != FNombreArticles)
        LeverErreurNet<EExceptionEcritureFichier>(RS_NetXi::SErreurNombreArticles.Texte());
    FNumerosAEcrire.clear();
}

Ref<IResultat> TNetXi::EcrireArticle(IFormatter* AFormateur, Cardinal ANumero, Cardinal)
{
    if (!FXi || !FXi->ArticleExiste(ANumero))
        return Erreur(RS_NetXi::SArticleInexistant.Texte());
    Ref<IResultat> resultat;
    bool converti = true;
    ViderEnregistrement();
    try {
        ArticleVersNet(resultat, TCustomXi::ContenuArticle(FXi, ANumero), ANumero);
    } catch (const EExceptionSerialisationArticle& E) {
        resultat = Erreur(E.Message());
        converti = false;
    } catch (const Exception& E) {
        resultat = Erreur(RS_NetXi::SException.Texte() + E.Message());
        converti = false;
    }
    const Cardinal canary = qToLittleEndian(converti ? CanaryArticle : CanaryArticleNonEcrit);
    if (AFormateur->EcrireOctets(&canary, 4) != 4)
        LeverErreurNet<EExceptionEcritureFichier>(RS_NetXi::STailleEcrite.Texte());
    if (converti)
        EcrireNet(AFormateur);
    return resultat;
}

void TNetXi::LireEnteteDonnee(Ref<IResultat>&, IFormatter* AFormateur)
{
    quint32 entete[2] = {0, 0};
    bool lu = false;
    try {
        lu = AFormateur->LireOctets(entete, 8) == 8;
    } catch (const Exception&) {
        lu = false;
    }
    if (!lu)
        LeverErreurNet<EExceptionLectureStream>(Format(RS_NetXi::SErreurLectureEntete.Texte(), {Nom()}));
    if (FXi)
        FXi->SetDernierIdent(qFromLittleEndian(entete[0]));
    FNombreArticles = qFromLittleEndian(entete[1]);
    // Every entry takes at least its canary: a count the section cannot
    // hold is a damaged head, refused before anything is read for it.
    if (Int64(FNombreArticles) > Reste(AFormateur) / 4)
        LeverErreurNet<EExceptionLectureStream>(Format(RS_NetXi::SNombreArticlesLu.Texte(), {Nom()}));
    if (FXi)
        FXi->ReserverChargement(FNombreArticles);
}

void TNetXi::LireDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur)
{
    const QString titre = Format(RS_NetXi::SErreurChargement.Texte(), {Nom()});
    for (Cardinal rang = 1; rang <= FNombreArticles; ++rang) {
        Ref<IResultat> r = LireArticle(AFormateur, rang);
        if (r && (!AResultat || AResultat->GetNombreResultats() < MaxErreursLectureTable))
            AjouterResultat(r.Get(), AResultat, titre);
    }
}

Ref<IResultat> TNetXi::LireArticle(IFormatter* AFormateur, Cardinal)
{
    // The title is made only when an error needs it.
    Ref<IResultat> resultat;
    auto ajouter = [&](IResultat* AErreur) {
        if (AErreur)
            AjouterResultat(AErreur, resultat, Format(RS_NetXi::SErreurConvertion.Texte(), {Nom()}));
    };
    Cardinal canary = 0;
    bool lu = false;
    try {
        lu = AFormateur->LireCardinal(canary) == 4;
    } catch (const Exception&) {
        lu = false;
    }
    if (lu && canary == CanaryArticleNonEcrit) {
        if (InfosNetBase())
            InfosNetBase()->DefinirEtat(EtatNetBase::ReecritureComplete);
        return Erreur(Format(RS_NetXi::SArticleNonEcrit.Texte(), {Nom()}));
    }
    if (!lu || canary != CanaryArticle)
        LeverErreurNet<EExceptionLectureFichier>(Format(RS_NetXi::SCanary.Texte(), {Nom()}));

    ViderEnregistrement();
    LireNet(AFormateur);
    InitialiserArticleDeTravail();
    void* article = ArticleDeTravail();
    for (TActionPostLectureArticle* a : std::as_const(FActionsPostLecture))
        a->Init();

    try {
        Ref<IResultat> conversion;
        NetVersArticle(conversion, article, false);
        if (conversion && Supports<IAbandonLectureArticle>(conversion.Get()))
            return {};
        ajouter(conversion.Get());
        if (!FXi)
            return resultat;
        const Cardinal ident = FXi->LireIdentEnregistrement(article);
        if (ident == 0 && FXi->IndexIdent()) {
            ajouter(Erreur(Format(RS_NetXi::SIdentZero.Texte(), {Nom()})).Get());
            return resultat;
        }
        if (FXi->DernierIdent() < ident)
            FXi->SetDernierIdent(ident);
        // The work article is not read again: its strings go to the table
        // as they are.
        const Cardinal numero = FXi->AppliquerCreationParDeplacement(article);
        if (numero == 0) {
            ajouter(Erreur(Format(RS_NetXi::SErreurCreation.Texte(), {Nom(), QString::number(FXi->DerniereErreur())})).Get());
            return resultat;
        }
        Ref<IResultat> apres;
        ApresLectureArticle(apres, numero, TCustomXi::ContenuArticle(FXi, numero));
        ajouter(apres.Get());
        for (TActionPostLectureArticle* a : std::as_const(FActionsPostLecture))
            ajouter(a->DoExecuter(numero).Get());
    } catch (const EExceptionDeserialisationArticle& E) {
        ajouter(Erreur(E.Message()).Get());
    }
    return resultat;
}

void TNetXi::ApresLecture(Ref<IResultat>& AResultat)
{
    if (FConvertisseurs && FXi)
        AjouterResultat(FConvertisseurs->TraiterPostTable(FXi->ClassType()).Get(), AResultat,
                        Format(RS_NetXi::SErreurPostTable.Texte(), {Nom()}));
}
