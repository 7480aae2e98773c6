#pragma once
// JSON references to articles, for the web pages of the questionnaires: an
// article is sent as {"L": label, "N": identifier, "G": kind, "P": position}.
// One writer per table (TJSONUtilitaireXi and the TXmlUtilitaireXi...
// classes) builds them; TXmlDonnee creates and holds the writers of a
// product base; TXmlUtilitaireXiRessourceInternet picks the writer of an
// internet resource kind.
//
// The writers know the product's tables only by name, and their labels only
// by field name: a writer finds its table in the base (ChercherTableXiParNom)
// and reads its label field through the record's type information, so that
// no record type of the product is needed here. A table missing from the
// base gives references with the identifier "0" and no label.
//
// The people's display names and the family labels come from the display
// queries of the product (ILibellesRequetesVisu), which the product registers
// in the base's extension dictionary; without them a name is composed from
// the record's own fields.

#include "core/xi/BaseXi.h"

#include "core/results/ExceptionSerialisable.h"
#include "core/serialization/JsonUtilitaireProduit.h"

#include "compat/rtl/ResourceStrings.h"

#include <QHash>
#include <QList>
#include <QMap>

namespace RS_ReferencesJson {
CV_RESOURCESTRING(ReferencesJson, SCalendrierDefaut, "Défaut")
CV_RESOURCESTRING(ReferencesJson, SPartitionOptions, "Options")
} // namespace RS_ReferencesJson

// The kinds of internet resources. The pages know teachers (0), diplomas
// (1), students (2), rooms (3), subjects (7), questionnaires (19) and
// questionnaire executions (20) by these values.
CV_ENUM(TypeHttpRessourceInternet,
        RessourceInternetEnseignants,
        RessourceInternetDiplomes,
        RessourceInternetEtudiants,
        RessourceInternetSalles,
        RessourceInternetTD,
        RessourceInternetOption,
        RessourceInternetGroupe,
        RessourceInternetMatiere,
        RessourceInternetPersonnel,
        RessourceInternetParents,
        RessourceInternetMaitreDeStage,
        RessourceInternetAdministratifs,
        RessourceInternetPartition,
        RessourceInternetPeriodeNotation,
        RessourceInternetPeriodeNotationHistorique,
        RessourceInternetCalendrierNotation,
        RessourceInternetCalendrierNotationHistorique,
        RessourceInternetStage,
        RessourceInternetDocumentDeStage,
        RessourceInternetQCM,
        RessourceInternetExecutionQCM,
        RessourceInternetServiceNotation,
        RessourceInternetServiceProgramme,
        RessourceInternetAucune)

// The hook through which article identifiers may be sent as text rather than
// in decimal. Nothing in this program sets one.
struct ICryptageXml : virtual IInterface
{
    CV_INTERFACE(ICryptageXml, IInterface, "{6F4A5143-E2C4-404B-A80E-0BC8E543EB5B}")
    // The text sent for an identifier of the table of that class.
    virtual QString CrypterIdent(Cardinal AIdent, const QString& ANomClasseTable) = 0;
};

class EExceptionCryptageDechiffrement : public EExceptionSerialisable
{
    CV_EXCEPTION(EExceptionCryptageDechiffrement, EExceptionSerialisable)
};

// The display texts of the product's display queries that the references
// use. Formats are those of the queries (48: name and first name of a
// student; 2: name then first name of a tutor or a parent). Every operation
// answers the empty text for a number that designates nothing.
struct ILibellesRequetesVisu : virtual IInterface
{
    CV_INTERFACE(ILibellesRequetesVisu, IInterface, "{F3F1477A-6299-45E1-BF67-8E2B0661E450}")
    virtual QString NomCompletEleve(Cardinal ANumero, Integer AFormat) = 0;
    virtual QString NomCompletMaitreDeStage(Cardinal ANumero, Integer AFormat) = 0;
    virtual QString NomCompletResponsable(Cardinal ANumero, Integer AFormat) = 0;
    virtual QString LibelleFamille(Cardinal ANumero) = 0;
    virtual QString LibelleSousFamille(Cardinal ANumero) = 0;
};

// The texts composed from the records themselves, whatever the format: a
// student is "Nom Prenom" (a blank after a non-empty name), a tutor or a
// parent "Nom Prenoms" (a blank only between two non-empty parts), a family
// or a sub-family its "Nom".
class TLibellesRequetesVisuParDefaut : public TObjetInterfacable, public virtual ILibellesRequetesVisu
{
    CV_CLASSE(TLibellesRequetesVisuParDefaut, TObjetInterfacable)
    CV_INTERFACES(TLibellesRequetesVisuParDefaut, ILibellesRequetesVisu)

    explicit TLibellesRequetesVisuParDefaut(TBaseXi* ABaseXi) : TObjetInterfacable(TLiberation::ALaDerniereReference), FBaseXi(ABaseXi) {}

    QString NomCompletEleve(Cardinal ANumero, Integer AFormat) override;
    QString NomCompletMaitreDeStage(Cardinal ANumero, Integer AFormat) override;
    QString NomCompletResponsable(Cardinal ANumero, Integer AFormat) override;
    QString LibelleFamille(Cardinal ANumero) override;
    QString LibelleSousFamille(Cardinal ANumero) override;

private:
    QString NomEtPrenoms(const QString& ATable, Cardinal ANumero);

    TBaseXi* FBaseXi;
};

// The display queries registered in the base's extension dictionary, or
// the default ones.
Ref<ILibellesRequetesVisu> LibellesRequetesVisu(TBaseXi* ABaseXi);

// ---------------------------------------------------------------------------
// Tables and fields by name

// The table of that name in the base: the first table whose class is
// "TXi" + ANom, else the first whose class or an ancestor is "TXi" + ANom or
// "TXi" + ANom + "_Base", else the first whose persistence bears that name;
// case is ignored. Nil when none.
TXiClientServeur_* ChercherTableXiParNom(const TBaseXi* ABaseXi, const QString& ANom);
// The main sort order of a table: the first sorted index it declared, its
// Ident index and the indexes of the referencing checks left aside. Nil
// when it has none.
TIndexComparaison_* IndexTriPrincipal(const TCustomXi* AXi);
// A field of an article, found by name without regard to case. Empty (or 0)
// for a nil table, an absent article, a missing field or a field of another
// type.
QString LireChampTexteXi(const TCustomXi* AXi, Cardinal ANumero, const QString& AChamp);
Cardinal LireChampCardinalXi(const TCustomXi* AXi, Cardinal ANumero, const QString& AChamp);

// ---------------------------------------------------------------------------
// Writers

// The common part of the data objects: the identifier hook and the virtual
// numbers, neither of them filled in this program.
class _TXmlDonnee : public TObject
{
    CV_CLASSE(_TXmlDonnee, TObject)

    _TXmlDonnee() = default;
    ~_TXmlDonnee() override { delete FDictionnaireNumeroVirtuel; }
    _TXmlDonnee(const _TXmlDonnee&) = delete;
    _TXmlDonnee& operator=(const _TXmlDonnee&) = delete;

    const Ref<ICryptageXml>& CryptageXml() const { return FCryptageXml; }
    void SetCryptageXml(const Ref<ICryptageXml>& ACryptageXml) { FCryptageXml = ACryptageXml; }
    QHash<Integer, Cardinal>* DictionnaireNumeroVirtuel() const { return FDictionnaireNumeroVirtuel; }

protected:
    Ref<ICryptageXml> FCryptageXml;
    QHash<Integer, Cardinal>* FDictionnaireNumeroVirtuel = nullptr;
};

// The writer of the references to the articles of one table.
class TJSONUtilitaireXi : public TJSONUtilitaire
{
    CV_CLASSE(TJSONUtilitaireXi, TJSONUtilitaire)

    // None of them is owned; the table and the sort order may be nil.
    TJSONUtilitaireXi(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex)
        : FBaseXi(ABaseXi), FXi(AXi), FIndex(AIndex)
    {
    }

    void SetXmlDonnee(_TXmlDonnee* AXmlDonnee) { FXmlDonnee = AXmlDonnee; }

    // Members in this order:
    // - "L": ALibelle, or StrLibelle when ALibelle is empty; only with
    //   AAvecLibelle and a label that is not empty;
    // - "N": the article's Ident in decimal, "0" for number 0 or an article
    //   without one; with an identifier hook, the hook's text instead;
    // - "G": AGenre, when not negative;
    // - "P": APosition, or for -2 the article's rank in the sort order when
    //   there is one; only when not negative.
    TJSONObject ArticleToJSON(Cardinal ANumero, const QString& ALibelle, Integer AGenre, Integer APosition,
                              bool AAvecLibelle);

    // The article's label; none here.
    virtual QString StrLibelle(Cardinal ANumero);

    TBaseXi* BaseXi() const { return FBaseXi; }
    TXiClientServeur_* Xi() const { return FXi; }
    TIndexComparaison_* Index() const { return FIndex; }
    _TXmlDonnee* XmlDonnee() const { return FXmlDonnee; }

protected:
    TBaseXi* FBaseXi;
    TXiClientServeur_* FXi;
    TIndexComparaison_* FIndex;
    _TXmlDonnee* FXmlDonnee = nullptr;
};

// The writers of the product base's tables. The product base is seen as
// the TBaseXi it derives from.
class TXmlUtilitaireXiOb : public TJSONUtilitaireXi
{
    CV_CLASSE(TXmlUtilitaireXiOb, TJSONUtilitaireXi)
    using TJSONUtilitaireXi::TJSONUtilitaireXi;
};

// The label is one text field of the record.
class TXmlUtilitaireXiChampLibelle : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiChampLibelle, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override { return LireChampTexteXi(FXi, ANumero, NomChampLibelle()); }

protected:
    virtual QString NomChampLibelle() const = 0;
};

#define CV_UTILITAIRE_XI_LIBELLE(Classe, Champ)                                                      \
    class Classe : public TXmlUtilitaireXiChampLibelle                                               \
    {                                                                                                \
        CV_CLASSE(Classe, TXmlUtilitaireXiChampLibelle)                                              \
        using TXmlUtilitaireXiChampLibelle::TXmlUtilitaireXiChampLibelle;                            \
                                                                                                     \
    protected:                                                                                       \
        QString NomChampLibelle() const override { return QStringLiteral(Champ); }                   \
    };

CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiAppreciation, "Intitule")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiCalendrierNotation, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiCalendrierNotationHistorique, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiDecision, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiGenreNotation, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiLieu, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiModule, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiModuleNotation, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiMotifAbsence, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiPeriodeNotation, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiPeriodeNotationHistorique, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiQCM, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiQuestionnaireSondage, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiCivilite, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiEntreprise, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiActiviteEntreprise, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiFonctionDansEntreprise, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiProgramme, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiProgrammeContenu, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiProvince, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiNiveauSondage, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiQuestionSondage, "Titre")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiMatiere, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiPersonnel, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiRessourceHistorique, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiRessource, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiStage, "Sujet")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiUrl, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiMotifAnnulation, "Libelle")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiPays, "Nom")
CV_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiSite, "Nom")

#undef CV_UTILITAIRE_XI_LIBELLE

// Its label is empty, like the generic writers'.
class TXmlUtilitaireXiPublicationSurInternet : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiPublicationSurInternet, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;
};

// "Libelle", or "Défaut" when it is empty or the article is absent.
class TXmlUtilitaireXiCalendrier : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiCalendrier, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

// "Nom", or "Options" when it is empty; nothing for an absent article.
class TXmlUtilitaireXiPartition : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiPartition, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

// "Nom" of the user's copy. A number that designates no copy raises
// EExceptionArticleInexistant; 0, the null reference, has no label.
class TXmlUtilitaireXiUtilisateur : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiUtilisateur, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

// The file name, without folder, of the external file of the record's
// "NumeroFichierExterne".
class TXmlUtilitaireXiFichierExterneRef : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiFichierExterneRef, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

class TXmlUtilitaireXiDocumentJoint : public TXmlUtilitaireXiFichierExterneRef
{
    CV_CLASSE(TXmlUtilitaireXiDocumentJoint, TXmlUtilitaireXiFichierExterneRef)
    using TXmlUtilitaireXiFichierExterneRef::TXmlUtilitaireXiFichierExterneRef;
};

class TXmlUtilitaireXiDocumentDeStage : public TXmlUtilitaireXiFichierExterneRef
{
    CV_CLASSE(TXmlUtilitaireXiDocumentDeStage, TXmlUtilitaireXiFichierExterneRef)
    using TXmlUtilitaireXiFichierExterneRef::TXmlUtilitaireXiFichierExterneRef;
};

// Labels of the display queries (LibellesRequetesVisu).
class TXmlUtilitaireXiEleve : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiEleve, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

class TXmlUtilitaireXiMaitreDeStage : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiMaitreDeStage, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

class TXmlUtilitaireXiResponsable : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiResponsable, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

class TXmlUtilitaireXiFamille : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiFamille, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

class TXmlUtilitaireXiSousFamille : public TXmlUtilitaireXiOb
{
    CV_CLASSE(TXmlUtilitaireXiSousFamille, TXmlUtilitaireXiOb)
    using TXmlUtilitaireXiOb::TXmlUtilitaireXiOb;

    QString StrLibelle(Cardinal ANumero) override;
};

// The writer of an internet resource kind: students, users, subjects,
// staff, parents and internship tutors have their own; every other kind
// (teachers, rooms, groups ...) is a resource. No writer is owned.
class TXmlUtilitaireXiRessourceInternet : public TObject
{
    CV_CLASSE(TXmlUtilitaireXiRessourceInternet, TObject)

    explicit TXmlUtilitaireXiRessourceInternet(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    // The writer's reference with the kind as "G" and its label.
    TJSONObject ArticleToJSON(Cardinal ANumero, TypeHttpRessourceInternet AGenreRessourceInternet,
                              const QString& ALibelle, Integer APosition);
    // Nil when the data object did not make that writer.
    TJSONUtilitaireXi* Utilitaire(TypeHttpRessourceInternet AGenreRessourceInternet) const;

    TBaseXi* FBaseXi;
    TJSONUtilitaireXi* FRessource = nullptr;
    TJSONUtilitaireXi* FEleve = nullptr;
    TJSONUtilitaireXi* FUtilisateur = nullptr;
    TJSONUtilitaireXi* FMatiere = nullptr;
    TJSONUtilitaireXi* FPersonnel = nullptr;
    TJSONUtilitaireXi* FResponsable = nullptr;
    TJSONUtilitaireXi* FMaitreDeStage = nullptr;
    TJSONUtilitaireXi* FQCM = nullptr;
    TJSONUtilitaireXi* FExecQCM = nullptr;
};

// The writers of the one who asks: a resource or a user. Not owned.
class TXmlUtilitaireXiDemandeur : public TObject
{
    CV_CLASSE(TXmlUtilitaireXiDemandeur, TObject)

    TXmlUtilitaireXiDemandeur(TJSONUtilitaireXi* ARessource, TJSONUtilitaireXi* AUtilisateur)
        : FRessource(ARessource), FUtilisateur(AUtilisateur)
    {
    }

    TJSONUtilitaireXi* FRessource;
    TJSONUtilitaireXi* FUtilisateur;
};

// Grade-average display requests of a base (not owned here).
class TRequetesVisuCPCalculMoyenne;

// The writers of every table of a product base, created together and freed
// with it. The base must outlive it.
class TXmlDonnee : public _TXmlDonnee
{
    CV_CLASSE(TXmlDonnee, _TXmlDonnee)

    // ARequetesVisuCalculMoyenne: the product base's grade-average display
    // requests, which write the grades.
    explicit TXmlDonnee(TBaseXi* ABaseXiOb, const TRequetesVisuCPCalculMoyenne* ARequetesVisuCalculMoyenne = nullptr);
    ~TXmlDonnee() override;
    TXmlDonnee(const TXmlDonnee&) = delete;
    TXmlDonnee& operator=(const TXmlDonnee&) = delete;

    TBaseXi* BaseXiOb() const { return FBaseXiOb; }
    // Every writer, in the order they were created.
    const QList<TJSONUtilitaireXi*>& ListeXi() const { return FListeXi; }
    TJSONUtilitaireProduit* UtilitaireJSON() const { return FUtilitaireJSON; }
    TXmlUtilitaireXiRessourceInternet* RessourceInternet() const { return FRessourceInternet; }
    TXmlUtilitaireXiDemandeur* Demandeur() const { return FDemandeur; }
    // The writer registered under a kind; nil for RessourceInternetAucune
    // and the kinds no writer takes.
    TJSONUtilitaireXi* UtilitaireDeRessource(TypeHttpRessourceInternet AGenre) const
    {
        return FDictionnaireRessources->value(AGenre);
    }

    TXmlUtilitaireXiOb* FAbsenceEleve = nullptr;
    TXmlUtilitaireXiOb* FAppreciation = nullptr;
    TXmlUtilitaireXiOb* FAnnulationCours = nullptr;
    TXmlUtilitaireXiOb* FCalendrier = nullptr;
    TXmlUtilitaireXiOb* FCalendrierNotation = nullptr;
    TXmlUtilitaireXiOb* FCalendrierNotationHistorique = nullptr;
    TXmlUtilitaireXiOb* FCivilite = nullptr;
    TXmlUtilitaireXiOb* FCours = nullptr;
    TXmlUtilitaireXiOb* FDecision = nullptr;
    TXmlUtilitaireXiOb* FDemandeReservation = nullptr;
    TXmlUtilitaireXiOb* FDocumentJoint = nullptr;
    TXmlUtilitaireXiOb* FDocumentDeStage = nullptr;
    TXmlUtilitaireXiOb* FDevoir = nullptr;
    TXmlUtilitaireXiOb* FDevoirRattrapage = nullptr;
    TXmlUtilitaireXiOb* FDispenseEleve = nullptr;
    TXmlUtilitaireXiOb* FEleve = nullptr;
    TXmlUtilitaireXiOb* FEntreprise = nullptr;
    TXmlUtilitaireXiOb* FActiviteEntreprise = nullptr;
    TXmlUtilitaireXiOb* FFonctionDansEntreprise = nullptr;
    TXmlUtilitaireXiOb* FFamille = nullptr;
    TXmlUtilitaireXiOb* FGenreNotation = nullptr;
    TXmlUtilitaireXiOb* FLieu = nullptr;
    TXmlUtilitaireXiOb* FMatiere = nullptr;
    TXmlUtilitaireXiOb* FMaitreDeStage = nullptr;
    TXmlUtilitaireXiOb* FModule = nullptr;
    TXmlUtilitaireXiOb* FModuleNotation = nullptr;
    TXmlUtilitaireXiOb* FMotifAbsence = nullptr;
    TXmlUtilitaireXiOb* FMotifAnnulation = nullptr;
    TXmlUtilitaireXiOb* FNiveauSondage = nullptr;
    TXmlUtilitaireXiOb* FOffreDeStage = nullptr;
    TXmlUtilitaireXiOb* FPartition = nullptr;
    TXmlUtilitaireXiOb* FPays = nullptr;
    TXmlUtilitaireXiOb* FPeriode = nullptr;
    TXmlUtilitaireXiOb* FPeriodeNotation = nullptr;
    TXmlUtilitaireXiOb* FPeriodeNotationHistorique = nullptr;
    TXmlUtilitaireXiOb* FPersonnel = nullptr;
    TXmlUtilitaireXiOb* FProgramme = nullptr;
    TXmlUtilitaireXiOb* FProgrammeContenu = nullptr;
    TXmlUtilitaireXiOb* FProgrammeTAF = nullptr;
    TXmlUtilitaireXiOb* FProvince = nullptr;
    TXmlUtilitaireXiOb* FPublicationSurInternet = nullptr;
    TXmlUtilitaireXiOb* FQCM = nullptr;
    TXmlUtilitaireXiOb* FExecQCM = nullptr;
    TXmlUtilitaireXiOb* FQuestionnaireSondage = nullptr;
    TXmlUtilitaireXiOb* FQuestionSondage = nullptr;
    TXmlUtilitaireXiOb* FResponsable = nullptr;
    TXmlUtilitaireXiOb* FRessource = nullptr;
    TXmlUtilitaireXiOb* FRessourceHistorique = nullptr;
    TXmlUtilitaireXiOb* FRetardEleve = nullptr;
    TXmlUtilitaireXiOb* FServiceNotation = nullptr;
    TXmlUtilitaireXiOb* FServiceProgramme = nullptr;
    TXmlUtilitaireXiOb* FServiceSondage = nullptr;
    TXmlUtilitaireXiOb* FSite = nullptr;
    TXmlUtilitaireXiOb* FStage = nullptr;
    TXmlUtilitaireXiOb* FSousFamille = nullptr;
    TXmlUtilitaireXiOb* FSuiviEtudiant = nullptr;
    TXmlUtilitaireXiOb* FTypologieCours = nullptr;
    TXmlUtilitaireXiOb* FUtilisateur = nullptr;
    TXmlUtilitaireXiOb* FOral = nullptr;
    TXmlUtilitaireXiOb* FURL = nullptr;

private:
    struct TDeclarationUtilitaire;
    void CreerUtilitaires(const QList<TDeclarationUtilitaire>& ADeclarations);
    void LibererUtilitaires();

    TBaseXi* FBaseXiOb;
    QList<TJSONUtilitaireXi*> FListeXi;
    TJSONUtilitaireProduit* FUtilitaireJSON = nullptr;
    QMap<TypeHttpRessourceInternet, TJSONUtilitaireXi*>* FDictionnaireRessources = nullptr;
    TXmlUtilitaireXiRessourceInternet* FRessourceInternet = nullptr;
    TXmlUtilitaireXiDemandeur* FDemandeur = nullptr;
};

// The HTTP questionnaire utility's container: the product base and its data
// object, neither owned.
struct IConteneurHttp : virtual IInterface
{
    CV_INTERFACE(IConteneurHttp, IInterface, "{34B19015-DF67-44A6-B3CC-B822F1B5D0B5}")
};

class TConteneurHttp : public TObjetInterfacable, public virtual IConteneurHttp
{
    CV_CLASSE(TConteneurHttp, TObjetInterfacable)
    CV_INTERFACES(TConteneurHttp, IConteneurHttp)

    TConteneurHttp(TBaseXi* ABaseXi, TXmlDonnee* AXmlDonnee)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FBaseXi(ABaseXi), FXmlDonnee(AXmlDonnee)
    {
    }

    TBaseXi* BaseXi() const { return FBaseXi; }
    TXmlDonnee* XmlDonnee() const { return FXmlDonnee; }

private:
    TBaseXi* FBaseXi;
    TXmlDonnee* FXmlDonnee;
};

// At start-up: the meta-information of EExceptionCryptageDechiffrement, so
// that it can be read back from the other side.
void InitialiserUnite_ReferencesJson();
