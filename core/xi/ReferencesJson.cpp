#include "core/xi/ReferencesJson.h"

#include "core/xi/IndexXi.h"

#include <functional>

// ---------------------------------------------------------------------------
// Tables and fields by name

namespace {

bool MemeNom(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The class or one of its ancestors is the table's class or its generated
// base class ("TXiX_Base", which stands alone when nothing is added to it).
bool LigneeNommee(TClass AClasse, const QString& ANomClasse)
{
    const QString nomBase = ANomClasse + QStringLiteral("_Base");
    for (TClass c = AClasse; c; c = c->Parent)
        if (MemeNom(c->Nom, ANomClasse) || MemeNom(c->Nom, nomBase))
            return true;
    return false;
}

// The record field of that name, when it is of the type asked.
const void* AdresseChamp(const TCustomXi* AXi, Cardinal ANumero, const QString& AChamp, PTypeInfo AType)
{
    if (!AXi)
        return nullptr;
    const TArticleXi_* article = AXi->ArticleDe(ANumero);
    const PTypeInfo info = AXi->Description().TypeInfo;
    if (!article || !info)
        return nullptr;
    for (const TChampEnregistrement& champ : info->Champs)
        if (MemeNom(QString::fromUtf8(champ.Nom), AChamp))
            return champ.Type == AType ? static_cast<const char*>(article->Contenu()) + champ.OffsetCpp : nullptr;
    return nullptr;
}

} // namespace

TXiClientServeur_* ChercherTableXiParNom(const TBaseXi* ABaseXi, const QString& ANom)
{
    if (!ABaseXi || ANom.isEmpty())
        return nullptr;
    const QString nomClasse = QStringLiteral("TXi") + ANom;
    const QList<TXiClientServeur_*>& tables = ABaseXi->Tables();
    for (TXiClientServeur_* table : tables)
        if (MemeNom(table->ClassName(), nomClasse))
            return table;
    for (TXiClientServeur_* table : tables)
        if (LigneeNommee(table->ClassType(), nomClasse))
            return table;
    for (TXiClientServeur_* table : tables) {
        const Ref<IPersistanceXi> persistance = table->GetPersistance();
        if (persistance && MemeNom(persistance->GetNomPersistance(), ANom))
            return table;
    }
    return nullptr;
}

TIndexComparaison_* IndexTriPrincipal(const TCustomXi* AXi)
{
    if (!AXi)
        return nullptr;
    const auto* cs = dynamic_cast<const TXiClientServeur_*>(AXi);
    const TIndexComparaison_* indexIdent = cs ? cs->IndexIdent() : nullptr;
    for (TIndexComparaison_* index : AXi->IndexesComparaison())
        if (index != indexIdent && !dynamic_cast<TIndexComparaisonInterne_*>(index))
            return index;
    return nullptr;
}

QString LireChampTexteXi(const TCustomXi* AXi, Cardinal ANumero, const QString& AChamp)
{
    const void* champ = AdresseChamp(AXi, ANumero, AChamp, TypeInfo<QString>());
    return champ ? *static_cast<const QString*>(champ) : QString();
}

Cardinal LireChampCardinalXi(const TCustomXi* AXi, Cardinal ANumero, const QString& AChamp)
{
    const void* champ = AdresseChamp(AXi, ANumero, AChamp, TypeInfo<Cardinal>());
    return champ ? *static_cast<const Cardinal*>(champ) : 0;
}

// ---------------------------------------------------------------------------
// Display texts

QString TLibellesRequetesVisuParDefaut::NomCompletEleve(Cardinal ANumero, Integer)
{
    TXiClientServeur_* eleves = ChercherTableXiParNom(FBaseXi, QStringLiteral("Eleve"));
    if (!eleves || !eleves->ArticleExiste(ANumero))
        return QString();
    QString nom = LireChampTexteXi(eleves, ANumero, QStringLiteral("Nom"));
    if (!nom.isEmpty())
        nom += u' ';
    return nom + LireChampTexteXi(eleves, ANumero, QStringLiteral("Prenom"));
}

QString TLibellesRequetesVisuParDefaut::NomEtPrenoms(const QString& ATable, Cardinal ANumero)
{
    TXiClientServeur_* table = ChercherTableXiParNom(FBaseXi, ATable);
    const QString nom = LireChampTexteXi(table, ANumero, QStringLiteral("Nom"));
    const QString prenoms = LireChampTexteXi(table, ANumero, QStringLiteral("Prenoms"));
    if (nom.isEmpty() || prenoms.isEmpty())
        return nom + prenoms;
    return nom + u' ' + prenoms;
}

QString TLibellesRequetesVisuParDefaut::NomCompletMaitreDeStage(Cardinal ANumero, Integer)
{
    return NomEtPrenoms(QStringLiteral("MaitreDeStage"), ANumero);
}

QString TLibellesRequetesVisuParDefaut::NomCompletResponsable(Cardinal ANumero, Integer)
{
    return NomEtPrenoms(QStringLiteral("Responsable"), ANumero);
}

QString TLibellesRequetesVisuParDefaut::LibelleFamille(Cardinal ANumero)
{
    return LireChampTexteXi(ChercherTableXiParNom(FBaseXi, QStringLiteral("Famille")), ANumero, QStringLiteral("Nom"));
}

QString TLibellesRequetesVisuParDefaut::LibelleSousFamille(Cardinal ANumero)
{
    return LireChampTexteXi(ChercherTableXiParNom(FBaseXi, QStringLiteral("SousFamille")), ANumero,
                            QStringLiteral("Nom"));
}

Ref<ILibellesRequetesVisu> LibellesRequetesVisu(TBaseXi* ABaseXi)
{
    Ref<ILibellesRequetesVisu> libelles;
    if (ABaseXi && ABaseXi->Extensions() && ABaseXi->Extensions()->TryGet(libelles))
        return libelles;
    return NouveauRef<ILibellesRequetesVisu, TLibellesRequetesVisuParDefaut>(ABaseXi);
}

// ---------------------------------------------------------------------------
// Writers

TJSONObject TJSONUtilitaireXi::ArticleToJSON(Cardinal ANumero, const QString& ALibelle, Integer AGenre,
                                             Integer APosition, bool AAvecLibelle)
{
    TJSONObject json = TJSONObject::object();
    if (AAvecLibelle) {
        const QString libelle = ALibelle.isEmpty() ? StrLibelle(ANumero) : ALibelle;
        if (!libelle.isEmpty())
            AddPair(&json, QStringLiteral("L"), TJSONValue(libelle.toStdString()));
    }
    const Cardinal ident = (FXi && ANumero != 0) ? FXi->GetIdent(ANumero) : 0;
    const QString texteIdent = (FXmlDonnee && FXmlDonnee->CryptageXml())
                                   ? FXmlDonnee->CryptageXml()->CrypterIdent(ident, FXi ? FXi->ClassName() : QString())
                                   : QString::number(ident);
    AddPair(&json, QStringLiteral("N"), TJSONValue(texteIdent.toStdString()));
    if (AGenre >= 0)
        SetInteger(&json, QStringLiteral("G"), AGenre);
    Integer position = APosition;
    if (position == -2 && FIndex)
        position = FIndex->RangDeNumero(ANumero);
    if (position >= 0)
        SetInteger(&json, QStringLiteral("P"), position);
    return json;
}

QString TJSONUtilitaireXi::StrLibelle(Cardinal)
{
    return QString();
}

QString TXmlUtilitaireXiCalendrier::StrLibelle(Cardinal ANumero)
{
    const QString libelle = LireChampTexteXi(FXi, ANumero, QStringLiteral("Libelle"));
    return libelle.isEmpty() ? RS_ReferencesJson::SCalendrierDefaut.Texte() : libelle;
}

QString TXmlUtilitaireXiPartition::StrLibelle(Cardinal ANumero)
{
    if (!FXi || !FXi->ArticleExiste(ANumero))
        return QString();
    const QString nom = LireChampTexteXi(FXi, ANumero, QStringLiteral("Nom"));
    return nom.isEmpty() ? RS_ReferencesJson::SPartitionOptions.Texte() : nom;
}

QString TXmlUtilitaireXiUtilisateur::StrLibelle(Cardinal ANumero)
{
    if (ANumero == 0)
        return QString();
    TCustomXi::VerifierArticleExiste(FXi, ANumero, false);
    return LireChampTexteXi(FXi, ANumero, QStringLiteral("Nom"));
}

QString TXmlUtilitaireXiFichierExterneRef::StrLibelle(Cardinal ANumero)
{
    const Cardinal fichier = LireChampCardinalXi(FXi, ANumero, QStringLiteral("NumeroFichierExterne"));
    if (fichier == 0)
        return QString();
    const QString chemin =
        LireChampTexteXi(ChercherTableXiParNom(FBaseXi, QStringLiteral("FichierExterne")), fichier, QStringLiteral("CheminRelatif_"));
    // Paths were written on Windows: either separator ends a folder.
    const qsizetype separateur = std::max(chemin.lastIndexOf(u'\\'), chemin.lastIndexOf(u'/'));
    return chemin.mid(separateur + 1);
}

QString TXmlUtilitaireXiEleve::StrLibelle(Cardinal ANumero)
{
    return LibellesRequetesVisu(FBaseXi)->NomCompletEleve(ANumero, 48);
}

QString TXmlUtilitaireXiMaitreDeStage::StrLibelle(Cardinal ANumero)
{
    return LibellesRequetesVisu(FBaseXi)->NomCompletMaitreDeStage(ANumero, 2);
}

QString TXmlUtilitaireXiResponsable::StrLibelle(Cardinal ANumero)
{
    return LibellesRequetesVisu(FBaseXi)->NomCompletResponsable(ANumero, 2);
}

QString TXmlUtilitaireXiFamille::StrLibelle(Cardinal ANumero)
{
    return LibellesRequetesVisu(FBaseXi)->LibelleFamille(ANumero);
}

QString TXmlUtilitaireXiSousFamille::StrLibelle(Cardinal ANumero)
{
    return LibellesRequetesVisu(FBaseXi)->LibelleSousFamille(ANumero);
}

// ---------------------------------------------------------------------------
// TXmlUtilitaireXiRessourceInternet

TJSONUtilitaireXi* TXmlUtilitaireXiRessourceInternet::Utilitaire(TypeHttpRessourceInternet AGenreRessourceInternet) const
{
    switch (AGenreRessourceInternet) {
    case TypeHttpRessourceInternet::RessourceInternetEtudiants:
        return FEleve;
    case TypeHttpRessourceInternet::RessourceInternetAdministratifs:
        return FUtilisateur;
    case TypeHttpRessourceInternet::RessourceInternetMatiere:
        return FMatiere;
    case TypeHttpRessourceInternet::RessourceInternetPersonnel:
        return FPersonnel;
    case TypeHttpRessourceInternet::RessourceInternetParents:
        return FResponsable;
    case TypeHttpRessourceInternet::RessourceInternetMaitreDeStage:
        return FMaitreDeStage;
    default:
        return FRessource;
    }
}

TJSONObject TXmlUtilitaireXiRessourceInternet::ArticleToJSON(Cardinal ANumero,
                                                             TypeHttpRessourceInternet AGenreRessourceInternet,
                                                             const QString& ALibelle, Integer APosition)
{
    const Integer genre = Integer(AGenreRessourceInternet);
    TJSONUtilitaireXi* utilitaire = Utilitaire(AGenreRessourceInternet);
    if (!utilitaire) {
        // A kind without writer still refers to something: no identifier.
        TJSONUtilitaireXi sansTable(FBaseXi, nullptr, nullptr);
        return sansTable.ArticleToJSON(ANumero, ALibelle, genre, APosition, true);
    }
    return utilitaire->ArticleToJSON(ANumero, ALibelle, genre, APosition, true);
}

// ---------------------------------------------------------------------------
// TXmlDonnee

using RI = TypeHttpRessourceInternet;

struct TXmlDonnee::TDeclarationUtilitaire
{
    TXmlUtilitaireXiOb* TXmlDonnee::*Champ;
    const char* Table;
    TXmlUtilitaireXiOb* (*Creer)(TBaseXi*, TXiClientServeur_*, TIndexComparaison_*);
    bool AvecTri;
    QList<RI> Genres;
};

namespace {

template <class T>
TXmlUtilitaireXiOb* Creer(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex)
{
    return Nouveau<T>(ABaseXi, AXi, AIndex);
}

} // namespace

TXmlDonnee::TXmlDonnee(TBaseXi* ABaseXiOb, const TRequetesVisuCPCalculMoyenne* ARequetesVisuCalculMoyenne)
    : FBaseXiOb(ABaseXiOb)
{
    using T = TXmlDonnee;
    using Generique = TXmlUtilitaireXiOb;
    try {
        FDictionnaireRessources = new QMap<RI, TJSONUtilitaireXi*>;
        FUtilitaireJSON = Nouveau<TJSONUtilitaireProduit>(ARequetesVisuCalculMoyenne);
        CreerUtilitaires({
            {&T::FAbsenceEleve, "AbsenceEleve", &Creer<Generique>, false, {}},
            {&T::FAppreciation, "Appreciation", &Creer<TXmlUtilitaireXiAppreciation>, false, {}},
            {&T::FAnnulationCours, "AnnulationCours", &Creer<Generique>, false, {}},
            {&T::FCalendrier, "Calendrier", &Creer<TXmlUtilitaireXiCalendrier>, false, {}},
            {&T::FCalendrierNotation, "CalendrierNotation", &Creer<TXmlUtilitaireXiCalendrierNotation>, false,
             {RI::RessourceInternetCalendrierNotation}},
            {&T::FCalendrierNotationHistorique, "CalendrierNotationHistorique",
             &Creer<TXmlUtilitaireXiCalendrierNotationHistorique>, false, {RI::RessourceInternetCalendrierNotationHistorique}},
            {&T::FCivilite, "Civilite", &Creer<TXmlUtilitaireXiCivilite>, false, {}},
            {&T::FCours, "Cours", &Creer<Generique>, false, {}},
            {&T::FDecision, "Decision", &Creer<TXmlUtilitaireXiDecision>, false, {}},
            {&T::FDemandeReservation, "DemandeReservation", &Creer<Generique>, false, {}},
            {&T::FDocumentJoint, "DocumentJoint", &Creer<TXmlUtilitaireXiDocumentJoint>, false, {}},
            {&T::FDocumentDeStage, "DocumentDeStage", &Creer<TXmlUtilitaireXiDocumentDeStage>, false,
             {RI::RessourceInternetDocumentDeStage}},
            {&T::FDevoir, "Devoir", &Creer<Generique>, false, {}},
            {&T::FDevoirRattrapage, "DevoirDeRattrapage", &Creer<Generique>, false, {}},
            {&T::FDispenseEleve, "DispenseEleve", &Creer<Generique>, false, {}},
            {&T::FEleve, "Eleve", &Creer<TXmlUtilitaireXiEleve>, false, {RI::RessourceInternetEtudiants}},
            {&T::FEntreprise, "Entreprise", &Creer<TXmlUtilitaireXiEntreprise>, false, {}},
            {&T::FActiviteEntreprise, "ActiviteEntreprise", &Creer<TXmlUtilitaireXiActiviteEntreprise>, false, {}},
            {&T::FFonctionDansEntreprise, "FonctionDansEntreprise", &Creer<TXmlUtilitaireXiFonctionDansEntreprise>, false, {}},
            {&T::FFamille, "Famille", &Creer<TXmlUtilitaireXiFamille>, false, {}},
            {&T::FGenreNotation, "GenreNotation", &Creer<TXmlUtilitaireXiGenreNotation>, false, {}},
            {&T::FLieu, "Lieu", &Creer<TXmlUtilitaireXiLieu>, false, {}},
            {&T::FMatiere, "Matiere", &Creer<TXmlUtilitaireXiMatiere>, false, {RI::RessourceInternetMatiere}},
            {&T::FMaitreDeStage, "MaitreDeStage", &Creer<TXmlUtilitaireXiMaitreDeStage>, false,
             {RI::RessourceInternetMaitreDeStage}},
            {&T::FModule, "Module", &Creer<TXmlUtilitaireXiModule>, false, {}},
            {&T::FModuleNotation, "ModuleNotation", &Creer<TXmlUtilitaireXiModuleNotation>, false, {}},
            {&T::FMotifAbsence, "MotifAbsence", &Creer<TXmlUtilitaireXiMotifAbsence>, false, {}},
            {&T::FMotifAnnulation, "MotifAnnulation", &Creer<TXmlUtilitaireXiMotifAnnulation>, false, {}},
            {&T::FNiveauSondage, "NiveauSondage", &Creer<TXmlUtilitaireXiNiveauSondage>, false, {}},
            {&T::FOffreDeStage, "OffreDeStage", &Creer<Generique>, false, {}},
            {&T::FPartition, "Partition", &Creer<TXmlUtilitaireXiPartition>, false, {RI::RessourceInternetPartition}},
            {&T::FPays, "Pays", &Creer<TXmlUtilitaireXiPays>, false, {}},
            {&T::FPeriode, "Periode", &Creer<Generique>, false, {}},
            {&T::FPeriodeNotation, "PeriodeNotation", &Creer<TXmlUtilitaireXiPeriodeNotation>, true,
             {RI::RessourceInternetPeriodeNotation}},
            {&T::FPeriodeNotationHistorique, "PeriodeNotationHistorique", &Creer<TXmlUtilitaireXiPeriodeNotationHistorique>,
             true, {RI::RessourceInternetPeriodeNotationHistorique}},
            {&T::FPersonnel, "Personnel", &Creer<TXmlUtilitaireXiPersonnel>, false, {RI::RessourceInternetPersonnel}},
            {&T::FProgramme, "Programme", &Creer<TXmlUtilitaireXiProgramme>, true, {}},
            {&T::FProgrammeContenu, "ProgrammeContenu", &Creer<TXmlUtilitaireXiProgrammeContenu>, false, {}},
            {&T::FProgrammeTAF, "ProgrammeTAF", &Creer<Generique>, false, {}},
            {&T::FProvince, "Province", &Creer<TXmlUtilitaireXiProvince>, false, {}},
            {&T::FPublicationSurInternet, "PublicationSurInternet", &Creer<TXmlUtilitaireXiPublicationSurInternet>, false, {}},
            {&T::FQCM, "QCM", &Creer<TXmlUtilitaireXiQCM>, false, {RI::RessourceInternetQCM}},
            {&T::FExecQCM, "ExecutionQCM", &Creer<Generique>, false, {RI::RessourceInternetExecutionQCM}},
            {&T::FQuestionnaireSondage, "QuestionnaireSondage", &Creer<TXmlUtilitaireXiQuestionnaireSondage>, false, {}},
            {&T::FQuestionSondage, "QuestionSondage", &Creer<TXmlUtilitaireXiQuestionSondage>, false, {}},
            {&T::FResponsable, "Responsable", &Creer<TXmlUtilitaireXiResponsable>, false, {RI::RessourceInternetParents}},
            {&T::FRessource, "Ressource", &Creer<TXmlUtilitaireXiRessource>, true,
             {RI::RessourceInternetEnseignants, RI::RessourceInternetDiplomes, RI::RessourceInternetSalles,
              RI::RessourceInternetTD, RI::RessourceInternetOption, RI::RessourceInternetGroupe}},
            {&T::FRessourceHistorique, "RessourceHistorique", &Creer<TXmlUtilitaireXiRessourceHistorique>, true, {}},
            {&T::FRetardEleve, "RetardEleve", &Creer<Generique>, false, {}},
            {&T::FServiceNotation, "ServiceNotation", &Creer<Generique>, true, {RI::RessourceInternetServiceNotation}},
            {&T::FServiceProgramme, "ServiceProgramme", &Creer<Generique>, true, {RI::RessourceInternetServiceProgramme}},
            {&T::FServiceSondage, "ServiceSondage", &Creer<Generique>, false, {}},
            {&T::FSite, "Site", &Creer<TXmlUtilitaireXiSite>, false, {}},
            {&T::FStage, "Stage", &Creer<TXmlUtilitaireXiStage>, false, {RI::RessourceInternetStage}},
            {&T::FSousFamille, "SousFamille", &Creer<TXmlUtilitaireXiSousFamille>, false, {}},
            {&T::FSuiviEtudiant, "SuiviEtudiant", &Creer<Generique>, false, {}},
            {&T::FTypologieCours, "TypologieCours", &Creer<Generique>, false, {}},
            {&T::FUtilisateur, "CopieUtilisateur", &Creer<TXmlUtilitaireXiUtilisateur>, false,
             {RI::RessourceInternetAdministratifs}},
        });

        FRessourceInternet = Nouveau<TXmlUtilitaireXiRessourceInternet>(FBaseXiOb);
        FRessourceInternet->FRessource = FRessource;
        FRessourceInternet->FEleve = FEleve;
        FRessourceInternet->FUtilisateur = FUtilisateur;
        FRessourceInternet->FMatiere = FMatiere;
        FRessourceInternet->FPersonnel = FPersonnel;
        FRessourceInternet->FResponsable = FResponsable;
        FRessourceInternet->FMaitreDeStage = FMaitreDeStage;
        FRessourceInternet->FQCM = FQCM;
        FRessourceInternet->FExecQCM = FExecQCM;
        FDemandeur = Nouveau<TXmlUtilitaireXiDemandeur>(FRessource, FUtilisateur);

        CreerUtilitaires({
            {&T::FOral, "Oral", &Creer<Generique>, false, {}},
            {&T::FURL, "URL", &Creer<TXmlUtilitaireXiUrl>, false, {}},
        });
    } catch (...) {
        LibererUtilitaires();
        throw;
    }
}

void TXmlDonnee::CreerUtilitaires(const QList<TDeclarationUtilitaire>& ADeclarations)
{
    for (const TDeclarationUtilitaire& d : ADeclarations) {
        TXiClientServeur_* xi = ChercherTableXiParNom(FBaseXiOb, QString::fromLatin1(d.Table));
        TXmlUtilitaireXiOb* utilitaire = d.Creer(FBaseXiOb, xi, d.AvecTri ? IndexTriPrincipal(xi) : nullptr);
        FListeXi.append(utilitaire);
        this->*d.Champ = utilitaire;
        utilitaire->SetXmlDonnee(this);
        for (RI genre : d.Genres)
            if (genre != RI::RessourceInternetAucune)
                FDictionnaireRessources->insert(genre, utilitaire);
    }
}

TXmlDonnee::~TXmlDonnee()
{
    LibererUtilitaires();
}

void TXmlDonnee::LibererUtilitaires()
{
    Liberer(FUtilitaireJSON);
    FUtilitaireJSON = nullptr;
    Liberer(FRessourceInternet);
    FRessourceInternet = nullptr;
    for (TJSONUtilitaireXi* utilitaire : std::as_const(FListeXi))
        Liberer(utilitaire);
    FListeXi.clear();
    delete FDictionnaireRessources;
    FDictionnaireRessources = nullptr;
    Liberer(FDemandeur);
    FDemandeur = nullptr;
}

// ---------------------------------------------------------------------------

void InitialiserUnite_ReferencesJson()
{
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionCryptageDechiffrement>();
}
