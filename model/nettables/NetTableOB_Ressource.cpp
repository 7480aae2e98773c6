#include "model/nettables/NetTableOB_Ressource.h"

#include "model/nettables/ConversionsReferencesNet.h"
#include "model/nettables/NetHelperOB_Adresse.h"
#include "model/notes/Type_Note.h"
#include "model/TableCP_FichierExterne.h"
#include "model/TableCP_O365.h"
#include "model/TableOB_AutorisationProfesseur.h"
#include "model/TableOB_Calendrier.h"
#include "model/TableOB_Civilite.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_CoutHoraire.h"
#include "model/TableOB_Formation.h"
#include "model/TableOB_Lieu.h"
#include "model/TableOB_MaquetteBulletin.h"
#include "model/TableOB_MaquetteRecapECTS.h"
#include "model/TableOB_MaquetteReleve.h"
#include "model/TableOB_Mutuelle.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_StatutProfesseur.h"

namespace {

// The ratio (quotite - T1 - T2 - T3) / T1, times 10000, of the statute a
// teacher without one takes.
constexpr double CRatioStatutParDefaut = 4887.0;
constexpr TypeCouleur CCouleurRessourceParDefaut = 8421504;

enum class Forme { Courante, Avant15, Avant14, Avant13 };

template <class T>
T* Table(TBaseXi* ABaseXi)
{
    return ABaseXi ? ABaseXi->GetTable<T>() : nullptr;
}

// An enumeration carried in four bytes: its low byte; an ordinal the
// enumeration lacks reads as its first value.
template <class E>
E EnumerationDepuisCardinal(Cardinal AValeur)
{
    const Byte octet = Byte(AValeur & 0xFF);
    return octet < NombreValeursEnum<E>() ? E(octet) : E{};
}

Cardinal StatutParDefaut(TBaseXi* ABaseXi)
{
    auto* statuts = Table<TXiStatutProfesseur>(ABaseXi);
    return statuts ? statuts->StatutLePlusProche(CRatioStatutParDefaut) : 0;
}

Cardinal AutorisationParDefaut(TBaseXi* ABaseXi)
{
    auto* autorisations = Table<TXiAutorisationProfesseur>(ABaseXi);
    return autorisations ? autorisations->NumeroParOrigineCreation(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1) : 0;
}

Cardinal SiteParDefaut(TBaseXi* ABaseXi)
{
    auto* sites = Table<TXiSite>(ABaseXi);
    return sites ? sites->SiteParDefaut() : 0;
}

Cardinal CalendrierParDefaut(TBaseXi* ABaseXi)
{
    auto* calendriers = Table<TXiCalendrier>(ABaseXi);
    return calendriers ? calendriers->CalendrierParDefaut() : 0;
}

template <class T>
Cardinal MaquetteParDefaut(TBaseXi* ABaseXi)
{
    auto* maquettes = Table<T>(ABaseXi);
    return maquettes ? maquettes->MaquetteParDefaut() : 0;
}

// The reading and writing of one record, with the modes of its references.
struct Conversion
{
    TNetXi* NetTable;
    Ref<IResultat>& Resultat;

    TBaseXi* Xi() const { return NetTable->NetBase()->BaseXi(); }

    // Zero gives 0; an unknown ident gives ADefaut when AAvecDefaut, else an error.
    template <class T>
    Cardinal Numero(Cardinal AIdent, bool AAvecDefaut = false, Cardinal ADefaut = 0)
    {
        return NumeroArticleDepuisIdent(Table<T>(Xi()), AIdent, false, NetTable->Xi(), Resultat, AAvecDefaut, ADefaut);
    }
    // Zero and an unknown ident give 0, silently.
    template <class T>
    Cardinal NumeroOuZero(Cardinal AIdent)
    {
        return NumeroArticleDepuisIdent(Table<T>(Xi()), AIdent, true, NetTable->Xi(), Resultat, true, 0);
    }
    // Zero and an unknown ident give ADefaut, silently.
    template <class T>
    Cardinal NumeroOuDefaut(Cardinal AIdent, Cardinal ADefaut)
    {
        return NumeroArticleDepuisIdent(Table<T>(Xi()), AIdent, true, NetTable->Xi(), Resultat, true, ADefaut);
    }
    // Zero and an unknown ident: an error.
    template <class T>
    Cardinal NumeroObligatoire(Cardinal AIdent)
    {
        return NumeroArticleDepuisIdent(Table<T>(Xi()), AIdent, true, NetTable->Xi(), Resultat);
    }
    // Zero gives 0; an unknown number is an error.
    template <class T>
    Cardinal Ident(Cardinal ANumero)
    {
        return IdentDepuisNumeroArticle(Table<T>(Xi()), ANumero, false, NetTable->Xi(), Resultat);
    }

    template <Forme F, class TNet>
    void Lire(const TNet& N, TypeRessource& A);
    void Ecrire(const TypeRessource& A, TypeNetRessource& N);
};

template <Forme F, class TNet>
void Conversion::Lire(const TNet& N, TypeRessource& A)
{
    constexpr bool avant13 = F == Forme::Avant13;
    constexpr bool avant14 = avant13 || F == Forme::Avant14;
    constexpr bool avant15 = avant14 || F == Forme::Avant15;
    const TypeGenreRessource genre = EnumerationDepuisCardinal<TypeGenreRessource>(N.Genre);
    ValeursParDefautRessource(Xi(), genre, A);
    A.Ident = N.Ident;
    A.Nom = N.Nom;
    A.LibelleLong = N.LibelleLong;
    A.Identifiant = N.Identifiant;

    switch (genre) {
    case TypeGenreRessource::Professeur:
        A.Prenom = N.Prenom;
        A.NomJF = N.NomJF;
        if constexpr (!avant13) {
            A.NumeroSecuriteS = N.NumeroSecuriteS;
            A.CleSecuriteS = N.CleSecuriteS;
            A.NumeroMutuelle = NumeroOuZero<TXiMutuelle>(N.IdentMutuelle);
            A.Commentaire = N.Commentaire;
            A.Telephone.Fixe = N.Telephone.Fixe;
            A.Telephone.Bureau = N.Telephone.Bureau;
        } else {
            A.Commentaire.clear();
            A.Telephone.Fixe.SetNumero(N.Telephone.Fixe);
            A.Telephone.Bureau.SetNumero(N.Telephone.Bureau);
        }
        NetAdresseEnAdresse(NetTable, N.Adresse, A.Adresse, Resultat);
        A.Telephone.Portable = TelephoneReconstruit(N.Telephone.Portable);
        A.InfoNaissance.Date = N.InfoNaissance.Date;
        A.InfoNaissance.NumeroLieu = NumeroOuZero<TXiLieu>(Cardinal(N.InfoNaissance.IdentLieu));
        if constexpr (!avant14)
            A.SiteInternet = N.SiteInternet;
        else
            A.SiteInternet.clear();
        break;
    case TypeGenreRessource::Salle:
        if constexpr (!avant13)
            A.Telephone.Fixe = N.Telephone.Fixe;
        else
            A.Telephone.Fixe.SetNumero(N.Telephone.Fixe);
        A.Prenom = N.Prenom;
        break;
    default:
        A.Prenom = N.Prenom;
        break;
    }

    A.Email = N.Email;
    A.Code = N.Code;
    A.NumeroCalendrier = 0;
    A.Protection = TypeProtectionAcces::AccesLibre;
    A.EffectifSaisi = N.EffectifSaisi;
    A.EstPublie = N.EstPublie;
    A.MaxHeuresJour = N.MaxHeuresJour;
    A.MaxHeuresHebdo = N.MaxHeuresHebdo;
    A.Proprietaire = NumeroOuZero<TXiCopieUtilisateur>(N.IdentProprietaire);
    if constexpr (avant13)
        A.DomaineModifie = OldDomaineEnDomaine(N.DomaineModifie, false);
    else
        A.DomaineModifie = N.DomaineModifie;

    switch (genre) {
    case TypeGenreRessource::Professeur:
        A.QuotiteService = N.QuotiteService;
        A.NumeroCivilite = Numero<TXiCivilite>(N.IdentCivilite);
        A.NumeroStatut = Numero<TXiStatutProfesseur>(N.IdentStatut, true, StatutParDefaut(Xi()));
        A.QuotiteT1 = N.QuotiteT1;
        A.QuotiteT1MaxHebdo = N.QuotiteT1MaxHebdo;
        A.QuotiteT1MaxCycle = N.QuotiteT1MaxCycle;
        A.QuotiteT2 = N.QuotiteT2;
        A.QuotiteT3 = N.QuotiteT3;
        A.NombreMoisDeTravail = N.NombreMoisDeTravail;
        A.QuotiteMensuelle = N.QuotiteMensuelle;
        A.ModeCalculHS = EnumerationDepuisCardinal<TypeModeCalculHS>(N.ModeCalculHS);
        A.JoursParAnMaximum = N.JoursParAnMaximum;
        A.JoursParSemaineMaximum = N.JoursParSemaineMaximum;
        A.DemiJoursParSemaineMaximum = N.DemiJoursParSemaineMaximum;
        A.AvecReceptionSMS = N.AvecReceptionSMS;
        A.AvecReceptionEMAIL = N.AvecReceptionEMAIL;
        A.NumeroPhoto = NumeroOuZero<TXiFichierExterne>(N.IdentPhoto);
        if constexpr (avant13)
            A.NumeroAutorisation = NumeroObligatoire<TXiAutorisationProfesseur>(N.IdentAutorisation);
        else
            A.NumeroAutorisation = NumeroOuDefaut<TXiAutorisationProfesseur>(N.IdentAutorisation, AutorisationParDefaut(Xi()));
        if constexpr (!avant15)
            A.InformationInterne = N.InformationInterne;
        else
            A.InformationInterne.clear();
        break;
    case TypeGenreRessource::Salle:
        A.NombreSalles = Integer(N.NombreSalles);
        A.NumeroSite = NumeroOuDefaut<TXiSite>(N.IdentSite, SiteParDefaut(Xi()));
        A.Protection = EnumerationDepuisCardinal<TypeProtectionAcces>(N.Protection);
        A.AccessibleALAReservation = N.AccessibleALaReservation;
        break;
    default:
        A.NumeroCalendrier = NumeroOuDefaut<TXiCalendrier>(N.IdentCalendrier, CalendrierParDefaut(Xi()));
        A.LiensSelonEleves = N.LiensSelonEleves;
        A.Couleur = N.Couleur;
        A.ECTSAttributionParModule = N.ECTSAttributionParModule;
        A.ECTSAvecRattrapage = N.ECTSAvecRattrapage;
        if constexpr (avant13)
            A.ECTSNoteSeuilRattrapage = NoteV1EnNote(N.ECTSNoteSeuilRattrapage);
        else
            A.ECTSNoteSeuilRattrapage = N.ECTSNoteSeuilRattrapage;
        break;
    }

    A.CoutHoraire = NumeroOuZero<TXiCoutHoraire>(N.CoutHoraire);
    A.PeriodeKRTDeporte = EnumerationDepuisCardinal<TypePeriodeKRTDeporte>(N.PeriodeKRTDeporte);
    A.Memo = N.Memo;
    if constexpr (!avant14)
        A.MemoPubliable = N.MemoPubliable;
    else
        A.MemoPubliable = false;
    A.CodeFiscal = N.CodeFiscal;

    if (genre == TypeGenreRessource::Classe) {
        A.NumeroMaquetteReleve = NumeroOuZero<TXiMaquetteReleve>(N.IdentMaquetteReleve);
        A.NumeroMaquetteBulletin = NumeroOuZero<TXiMaquetteBulletin>(N.IdentMaquetteBulletin);
        if constexpr (!avant14) {
            A.NumeroFormation = NumeroOuZero<TXiFormation>(N.IdentFormation);
            A.NumeroMaquetteRecapECTS = NumeroOuZero<TXiMaquetteRecapECTS>(N.IdentMaquetteRecapECTS);
            A.MethodeCalculMoyenneGenerale = N.MethodeCalculMoyenneGenerale;
            A.AfficherMoyenneDesModules = N.AfficherMoyenneDesModules;
            A.MethodeCalculMoyenneAnnuelle = N.MethodeCalculMoyenneAnnuelle;
        } else {
            A.NumeroFormation = 0;
            A.NumeroMaquetteRecapECTS = MaquetteParDefaut<TXiMaquetteRecapECTS>(Xi());
            A.MethodeCalculMoyenneAnnuelle = TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale;
            if constexpr (avant13) {
                A.MethodeCalculMoyenneGenerale = TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules;
                A.AfficherMoyenneDesModules = false;
            } else {
                A.MethodeCalculMoyenneGenerale = N.EnMoyenneDesModules ? TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules
                                                                       : TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices;
                A.AfficherMoyenneDesModules = N.AfficherMoyenneDesModules;
            }
        }
    }

    if constexpr (!avant14)
        A.NumeroO365 = Numero<TXiO365>(N.IdentO365);
    else
        A.NumeroO365 = 0;
}

void Conversion::Ecrire(const TypeRessource& A, TypeNetRessource& N)
{
    N.Ident = A.Ident;
    N.Nom = A.Nom;
    N.LibelleLong = A.LibelleLong;
    N.Identifiant = A.Identifiant;
    N.Code = A.Code;
    N.EffectifSaisi = A.EffectifSaisi;
    N.Genre = Cardinal(A.Genre);
    N.EstPublie = A.EstPublie;
    N.MaxHeuresJour = A.MaxHeuresJour;
    N.MaxHeuresHebdo = A.MaxHeuresHebdo;
    N.Protection = 0;
    N.IdentProprietaire = Ident<TXiCopieUtilisateur>(A.Proprietaire);
    N.DomaineModifie = A.DomaineModifie;
    N.Email = A.Email;

    if (A.Genre == TypeGenreRessource::Professeur) {
        N.QuotiteService = A.QuotiteService;
        N.IdentCivilite = Ident<TXiCivilite>(A.NumeroCivilite);
        N.IdentStatut = Ident<TXiStatutProfesseur>(A.NumeroStatut);
        N.QuotiteT1 = A.QuotiteT1;
        N.QuotiteT1MaxHebdo = A.QuotiteT1MaxHebdo;
        N.QuotiteT1MaxCycle = A.QuotiteT1MaxCycle;
        N.QuotiteT2 = A.QuotiteT2;
        N.QuotiteT3 = A.QuotiteT3;
        N.NombreMoisDeTravail = A.NombreMoisDeTravail;
        N.QuotiteMensuelle = A.QuotiteMensuelle;
        N.ModeCalculHS = Cardinal(A.ModeCalculHS);
        N.Prenom = A.Prenom;
        N.NomJF = A.NomJF;
        N.NumeroSecuriteS = A.NumeroSecuriteS;
        N.CleSecuriteS = A.CleSecuriteS;
        // A new teacher has no mutual insurer, place of birth nor
        // authorisation: a zero number is written as 0.
        N.IdentMutuelle = Ident<TXiMutuelle>(A.NumeroMutuelle);
        N.InfoNaissance.Date = A.InfoNaissance.Date;
        N.InfoNaissance.IdentLieu = Integer(Ident<TXiLieu>(A.InfoNaissance.NumeroLieu));
        AdresseEnNetAdresse(NetTable, A.Adresse, N.Adresse, Resultat);
        N.Telephone.Fixe = A.Telephone.Fixe;
        N.Telephone.Bureau = A.Telephone.Bureau;
        N.Telephone.Portable = TelephoneReconstruit(A.Telephone.Portable);
        N.JoursParAnMaximum = A.JoursParAnMaximum;
        N.JoursParSemaineMaximum = A.JoursParSemaineMaximum;
        N.DemiJoursParSemaineMaximum = A.DemiJoursParSemaineMaximum;
        N.AvecReceptionSMS = A.AvecReceptionSMS;
        N.AvecReceptionEMAIL = A.AvecReceptionEMAIL;
        N.IdentPhoto = Ident<TXiFichierExterne>(A.NumeroPhoto);
        N.IdentAutorisation = Ident<TXiAutorisationProfesseur>(A.NumeroAutorisation);
        N.Commentaire = A.Commentaire;
        N.SiteInternet = A.SiteInternet;
        N.InformationInterne = A.InformationInterne;
    } else {
        N.Prenom.clear();
        if (A.Genre == TypeGenreRessource::Salle) {
            N.NombreSalles = Cardinal(A.NombreSalles);
            N.Protection = Cardinal(A.Protection);
            const Cardinal siteParDefaut = IdentDepuisNumeroArticle(Table<TXiSite>(Xi()), SiteParDefaut(Xi()), false, NetTable->Xi(), Resultat);
            N.IdentSite = IdentDepuisNumeroArticle(Table<TXiSite>(Xi()), A.NumeroSite, true, NetTable->Xi(), Resultat, true, siteParDefaut);
            N.AccessibleALaReservation = A.AccessibleALAReservation;
            N.Telephone.Fixe = A.Telephone.Fixe;
        } else {
            N.IdentCalendrier = Ident<TXiCalendrier>(A.NumeroCalendrier);
            N.LiensSelonEleves = A.LiensSelonEleves;
            N.Couleur = A.Couleur;
            N.ECTSAttributionParModule = A.ECTSAttributionParModule;
            N.ECTSAvecRattrapage = A.ECTSAvecRattrapage;
            N.ECTSNoteSeuilRattrapage = A.ECTSNoteSeuilRattrapage;
        }
    }

    N.CoutHoraire = Ident<TXiCoutHoraire>(A.CoutHoraire);
    N.PeriodeKRTDeporte = Cardinal(A.PeriodeKRTDeporte);
    N.Memo = A.Memo;
    N.MemoPubliable = A.MemoPubliable;
    N.CodeFiscal = A.CodeFiscal;

    if (A.Genre == TypeGenreRessource::Classe) {
        N.IdentFormation = Ident<TXiFormation>(A.NumeroFormation);
        N.IdentMaquetteReleve = Ident<TXiMaquetteReleve>(A.NumeroMaquetteReleve);
        N.IdentMaquetteBulletin = Ident<TXiMaquetteBulletin>(A.NumeroMaquetteBulletin);
        N.IdentMaquetteRecapECTS = Ident<TXiMaquetteRecapECTS>(A.NumeroMaquetteRecapECTS);
        N.MethodeCalculMoyenneGenerale = A.MethodeCalculMoyenneGenerale;
        N.AfficherMoyenneDesModules = A.AfficherMoyenneDesModules;
        N.MethodeCalculMoyenneAnnuelle = A.MethodeCalculMoyenneAnnuelle;
    }

    N.IdentO365 = Ident<TXiO365>(A.NumeroO365);
}

} // namespace

void ValeursParDefautRessource(TBaseXi* ABaseXi, TypeGenreRessource AGenre, TypeRessource& ARessource)
{
    ARessource = TypeRessource{};
    ARessource.Genre = AGenre;
    ARessource.EstPublie = true;
    ARessource.Couleur = CCouleurRessourceParDefaut;
    switch (AGenre) {
    case TypeGenreRessource::Classe:
        ARessource.NumeroCalendrier = CalendrierParDefaut(ABaseXi);
        ARessource.LiensSelonEleves = true;
        ARessource.NumeroMaquetteReleve = MaquetteParDefaut<TXiMaquetteReleve>(ABaseXi);
        ARessource.NumeroMaquetteBulletin = MaquetteParDefaut<TXiMaquetteBulletin>(ABaseXi);
        ARessource.NumeroMaquetteRecapECTS = MaquetteParDefaut<TXiMaquetteRecapECTS>(ABaseXi);
        ARessource.ECTSAttributionParModule = true;
        ARessource.ECTSAvecRattrapage = false;
        break;
    case TypeGenreRessource::Salle:
        ARessource.NombreSalles = 1;
        ARessource.Protection = TypeProtectionAcces::AccesLibre;
        ARessource.NumeroSite = SiteParDefaut(ABaseXi);
        ARessource.AccessibleALAReservation = true;
        break;
    case TypeGenreRessource::Professeur:
        ARessource.NumeroAutorisation = AutorisationParDefaut(ABaseXi);
        break;
    default:
        break;
    }
}

TObject* CreerCreationMaquettesParDefautRecapECTS(TNetBase* ANetBase)
{
    return Nouveau<TCreationMaquettesParDefautRecapECTS>(ANetBase->BaseXi());
}

Ref<IResultat> TCreationMaquettesParDefautRecapECTS::Executer(TClass)
{
    if (FBaseXi)
        FBaseXi->CreerArticlesInitiaux(ClasseDe<TXiMaquetteRecapECTS>(), false);
    return {};
}

TypeTelephone TelephoneReconstruit(const TypeTelephone& ATelephone)
{
    TypeTelephone t;
    t.SetIndicatif(ATelephone.GetIndicatif());
    t.SetNumero(ATelephone.GetNumero());
    return t;
}

void TNetRessource::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRessource& ANet, TypeRessource& AArticle, bool)
{
    Conversion{this, AResultat}.Lire<Forme::Courante>(ANet, AArticle);
}

void TNetRessource::CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeRessource& AArticle, TypeNetRessource& ANet, bool, Cardinal)
{
    Conversion{this, AResultat}.Ecrire(AArticle, ANet);
}

void TNetRessourceAvant15::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRessourceAvant15& ANet, TypeRessource& AArticle,
                                                 bool)
{
    Conversion{this, AResultat}.Lire<Forme::Avant15>(ANet, AArticle);
}

void TNetRessourceAvant14::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRessourceAvant14& ANet, TypeRessource& AArticle,
                                                 bool)
{
    Conversion{this, AResultat}.Lire<Forme::Avant14>(ANet, AArticle);
}

void TNetRessourceAvant13::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRessourceAvant13& ANet, TypeRessource& AArticle,
                                                 bool)
{
    Conversion{this, AResultat}.Lire<Forme::Avant13>(ANet, AArticle);
}
