#include "model/nettables/NetParametresOB.h"

#include "model/Type_RessourceEx.h"

#include "core/calendar/Type_JourOB.h"

#include "compat/rtl/Format.h"

#include <QFileInfo>

#include <cmath>

namespace {

void Ecrit(Integer ANombre)
{
    if (ANombre < 0)
        throw EWriteError();
}

bool LireBooleen(IFormatter* F)
{
    bool v = false;
    if (F->LireBooleen(v) < 0)
        throw EReadError();
    return v;
}

Cardinal LireCardinal(IFormatter* F)
{
    Cardinal v = 0;
    if (F->LireCardinal(v) != 4)
        throw EReadError();
    return v;
}

Integer LireInteger(IFormatter* F)
{
    Integer v = 0;
    if (F->LireLongInt(v) != 4)
        throw EReadError();
    return v;
}

Byte LireByte(IFormatter* F)
{
    Byte v = 0;
    if (F->LireByte(v) != 1)
        throw EReadError();
    return v;
}

double LireDouble(IFormatter* F)
{
    double v = 0;
    if (F->LireDouble(v) != 8)
        throw EReadError();
    return v;
}

Int64 LireInt64(IFormatter* F)
{
    Int64 v = 0;
    if (F->LireInt64(v) != 8)
        throw EReadError();
    return v;
}

// A count, then that many Integers; the count is checked against what
// remains before the list is sized.
TIntegerDynArray LireListe(IFormatter* F)
{
    const Integer n = LireInteger(F);
    TCommandeModification::VerifierCompte(F, n, 4, QStringLiteral("INDISPO"));
    TIntegerDynArray liste;
    liste.reserve(n);
    for (Integer i = 0; i < n; ++i)
        liste.append(LireInteger(F));
    return liste;
}

void EcrireListe(IFormatter* F, const TIntegerDynArray& AListe)
{
    Ecrit(F->EcrireLongInt(Integer(AListe.size())));
    for (Integer v : AListe)
        Ecrit(F->EcrireLongInt(v));
}

QString LireString(IFormatter* F)
{
    QString v;
    if (F->LireString(v) < 0)
        throw EReadError();
    return v;
}

// The label settings hold this many places and hours at most; a frame that
// says more cannot be stored.
constexpr Integer MaxPlacesLibelles = 145;
constexpr Integer MaxHeuresLibelles = 24;

struct TypeEntreeLibelle
{
    QString Horaire;
    bool VisibleEcranKrt = false;
    bool VisibleImpressionKrt = false;
    bool VisibleEcranPlanning = false;
    bool VisibleImpressionPlanning = false;
};

void EcrireEntree(IFormatter* F, const TypeEntreeLibelle& AEntree)
{
    Ecrit(F->EcrireString(AEntree.Horaire));
    Ecrit(F->EcrireBooleen(AEntree.VisibleEcranKrt));
    Ecrit(F->EcrireBooleen(AEntree.VisibleImpressionKrt));
    Ecrit(F->EcrireBooleen(AEntree.VisibleEcranPlanning));
    Ecrit(F->EcrireBooleen(AEntree.VisibleImpressionPlanning));
}

TypeEntreeLibelle LireEntree(IFormatter* F)
{
    TypeEntreeLibelle e;
    e.Horaire = LireString(F);
    e.VisibleEcranKrt = LireBooleen(F);
    e.VisibleImpressionKrt = LireBooleen(F);
    e.VisibleEcranPlanning = LireBooleen(F);
    e.VisibleImpressionPlanning = LireBooleen(F);
    return e;
}

TypeGenreActivation LireGenreActivation(IFormatter* F)
{
    const Integer v = LireInteger(F);
    if (v < 0 || v > Integer(TypeGenreActivation::SurPauses))
        throw EReadError();
    return TypeGenreActivation(v);
}

// An enumeration stored as a Cardinal; a value beyond those known is a
// read error.
template <class E>
E LireEnumeration(IFormatter* F, E ADernier)
{
    const Cardinal v = LireCardinal(F);
    if (v > Cardinal(ADernier))
        throw EReadError();
    return E(v);
}

bool Avant(const TypeVersion& AVersion, std::initializer_list<Cardinal> ALimite)
{
    return ComparerVersions(AVersion, VersionDe(ALimite)) < 0;
}

} // namespace

template <class P>
TypeVersion TNetParametresOB<P>::VersionBase() const
{
    return NetBase() ? VersionTronquee(NetBase()->GetVersion(), 3) : TypeVersion{};
}

template <class P>
TypeVersion TNetParametresOB<P>::VersionFichier() const
{
    return NetBase() ? VersionTronquee(NetBase()->GetVersionFichier(), 3) : TypeVersion{};
}

// ---------------------------------------------------------------------------
// "TPS"

void TNetParametresTemps::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresTemps* p = ParametresOB();
    Ecrit(AFormateur->EcrireDouble(p->GetPremiereDate().Valeur()));
    Ecrit(AFormateur->EcrireInt64(Int64(p->GetDomaineVerrouillage().Valeur)));
    Ecrit(AFormateur->EcrireBooleen(p->GetClotureAutomatique()));
    Ecrit(AFormateur->EcrireCardinal(TJourOB::EnsembleJoursOBEnCardinal(p->JoursOuvres()->Valeur())));
    Ecrit(AFormateur->EcrireDouble(p->GetDateMajSMS().Valeur()));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetPlacesParJour())));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetHeuresParJour())));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetNombreSemaines())));
}

void TNetParametresTemps::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresTemps* p = ParametresOB();
    p->SetPremiereDate(TDateTime(LireDouble(AFormateur)));
    p->SetDomaineVerrouillage(TypeDomaine(UInt64(LireInt64(AFormateur))));
    p->SetClotureAutomatique(LireBooleen(AFormateur));
    p->JoursOuvres()->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(LireCardinal(AFormateur)));
    p->SetDateMajSMS(TDateTime(LireDouble(AFormateur)));
    p->SetPlacesParJour(Integer(LireCardinal(AFormateur)));
    p->SetHeuresParJour(Integer(LireCardinal(AFormateur)));
    if (Avant(VersionBase(), {14, 0, 0}))
        p->SetNombreSemaines(52);
    else
        p->SetNombreSemaines(Integer(LireCardinal(AFormateur)));
}

// ---------------------------------------------------------------------------
// "DP"

void TNetParametresDemiPension::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresDemiPension* p = ParametresOB();
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetDebut())));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetFin())));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetDuree())));
    Ecrit(AFormateur->EcrireCardinal(TMethodesGenresRessources::GenresRessourcesExEnCardinal(p->GetGenresRessources())));
    Ecrit(AFormateur->EcrireBooleen(p->GetRegroupementAutourDP()));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetEspacementMinimumProfesseur())));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetEspacementMinimumClasse())));
    for (Integer pause = 1; pause <= 4; ++pause) {
        Ecrit(AFormateur->EcrireBooleen(p->GetPauseActive(pause)));
        Ecrit(AFormateur->EcrireByte(Byte(p->GetPausePlace(pause))));
    }
}

void TNetParametresDemiPension::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresDemiPension* p = ParametresOB();
    const TypeVersion fichier = VersionFichier();
    if (Avant(fichier, {13, 0, 0}))
        LireBooleen(AFormateur);
    p->SetDebut(Integer(LireCardinal(AFormateur)));
    p->SetFin(Integer(LireCardinal(AFormateur)));
    p->SetDuree(Integer(LireCardinal(AFormateur)));
    p->SetGenresRessources(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(LireCardinal(AFormateur)));
    p->SetRegroupementAutourDP(LireBooleen(AFormateur));
    p->SetEspacementMinimumProfesseur(Integer(LireCardinal(AFormateur)));
    p->SetEspacementMinimumClasse(Integer(LireCardinal(AFormateur)));
    const Integer placesParJour = p->ParametresTemps() ? p->ParametresTemps()->GetPlacesParJour() : 0;
    if (Avant(fichier, {14, 0, 0})) {
        const Cardinal debut = LireCardinal(AFormateur);
        if (p->GetGenresRessources().EstVide())
            p->SetDebut(Integer(debut) == placesParJour ? 0 : Integer(debut));
    }
    if (p->ParametresTemps()) {
        if (p->GetDebut() < p->DebutMinimum() || p->GetDebut() > p->DebutMaximum())
            p->SetDebut(p->DebutParDefaut());
        if (p->GetFin() <= p->GetDebut() || p->GetFin() > p->FinMaximum())
            p->SetFin(p->FinParDefaut());
    }
    bool horsJournee = false;
    for (Integer pause = 1; pause <= 4; ++pause) {
        p->SetPauseActive(pause, LireBooleen(AFormateur));
        const Byte place = LireByte(AFormateur);
        p->SetPausePlace(pause, place);
        horsJournee = horsJournee || Integer(place) > placesParJour;
    }
    if (horsJournee)
        for (Integer pause = 1; pause <= 4; ++pause) {
            p->SetPauseActive(pause, false);
            p->SetPausePlace(pause, 0);
        }
}

// ---------------------------------------------------------------------------
// "STPR"

void TNetParametresStatutProfesseur::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresStatutProfesseur* p = ParametresOB();
    for (Integer v : {p->GetAncienApportParDefautProfesseur(), p->GetNbMoisParDefaut(), p->GetT3MinParDefaut(), p->GetCycleT1(),
                      p->GetSeuilHSS(), p->GetMaxHSS(), p->GetSeuilHSA(), p->GetMaxHSA()})
        Ecrit(AFormateur->EcrireLongInt(v));
}

void TNetParametresStatutProfesseur::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresStatutProfesseur* p = ParametresOB();
    p->SetAncienApportParDefautProfesseur(LireInteger(AFormateur));
    p->SetNbMoisParDefaut(LireInteger(AFormateur));
    p->SetT3MinParDefaut(LireInteger(AFormateur));
    p->SetCycleT1(LireInteger(AFormateur));
    p->SetSeuilHSS(LireInteger(AFormateur));
    p->SetMaxHSS(LireInteger(AFormateur));
    p->SetSeuilHSA(LireInteger(AFormateur));
    p->SetMaxHSA(LireInteger(AFormateur));
}

// ---------------------------------------------------------------------------
// "ModifTraduction"

void TNetParametresModificationTraduction::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    Ecrit(AFormateur->EcrireBooleen(ParametresOB()->GetAvecRemplacement()));
}

void TNetParametresModificationTraduction::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    ParametresOB()->SetAvecRemplacement(LireBooleen(AFormateur));
}

// ---------------------------------------------------------------------------
// "INDISPO"

void TNetParametresIndispoParDefaut::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresIndispoParDefaut* p = ParametresOB();
    EcrireListe(AFormateur, p->GetIndispoParDefautProfesseur());
    EcrireListe(AFormateur, p->GetVoeuParDefautProfesseur());
    EcrireListe(AFormateur, p->GetIndispoParDefautClasse());
    EcrireListe(AFormateur, p->GetVoeuParDefautClasse());
}

void TNetParametresIndispoParDefaut::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresIndispoParDefaut* p = ParametresOB();
    p->SetIndispoParDefautProfesseur(LireListe(AFormateur));
    p->SetVoeuParDefautProfesseur(LireListe(AFormateur));
    p->SetIndispoParDefautClasse(LireListe(AFormateur));
    p->SetVoeuParDefautClasse(LireListe(AFormateur));
}

// ---------------------------------------------------------------------------
// "LIBH"

void TNetParametresLibelleHeure::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresLibelleHeure* p = ParametresOB();
    const Integer derniere = std::min(p->ParametresTemps()->DernierePlaceJour(), MaxPlacesLibelles - 1);
    for (Integer place = 0; place <= derniere; ++place)
        for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin})
            EcrireEntree(AFormateur, {p->GetHoraire(position, place), p->GetVisibleEcranKrt(position, place),
                                      p->GetVisibleImpressionKrt(position, place), p->GetVisibleEcranPlanning(position, place),
                                      p->GetVisibleImpressionPlanning(position, place)});
}

void TNetParametresLibelleHeure::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresLibelleHeure* p = ParametresOB();
    const Integer derniere = std::min(p->ParametresTemps()->DernierePlaceJour(), MaxPlacesLibelles - 1);
    for (Integer place = 0; place <= derniere; ++place)
        for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
            TypeEntreeLibelle e = LireEntree(AFormateur);
            e.Horaire = e.Horaire.trimmed();
            if (e.Horaire.isEmpty())
                e.Horaire = Format(QStringLiteral("%sh%s"), {QStringLiteral("00"), QStringLiteral("00")});
            p->SetHoraire(position, place, e.Horaire);
            p->SetVisibleEcranKrt(position, place, e.VisibleEcranKrt);
            p->SetVisibleImpressionKrt(position, place, e.VisibleImpressionKrt);
            p->SetVisibleEcranPlanning(position, place, e.VisibleEcranPlanning);
            p->SetVisibleImpressionPlanning(position, place, e.VisibleImpressionPlanning);
        }
}

// ---------------------------------------------------------------------------
// "LIBS"

void TNetParametresLibelleSequence::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresLibelleSequence* p = ParametresOB();
    const Integer heures = std::min(p->ParametresTemps()->NombreHeuresParJour(), MaxHeuresLibelles);
    for (Integer heure = 0; heure < heures; ++heure)
        EcrireEntree(AFormateur, {p->GetHoraire(heure), p->GetVisibleEcranKrt(heure), p->GetVisibleImpressionKrt(heure),
                                  p->GetVisibleEcranPlanning(heure), p->GetVisibleImpressionPlanning(heure)});
}

void TNetParametresLibelleSequence::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresLibelleSequence* p = ParametresOB();
    const Integer heures = std::min(p->ParametresTemps()->NombreHeuresParJour(), MaxHeuresLibelles);
    for (Integer heure = 0; heure < heures; ++heure) {
        const TypeEntreeLibelle e = LireEntree(AFormateur);
        p->SetHoraire(heure, e.Horaire);
        p->SetVisibleEcranKrt(heure, e.VisibleEcranKrt);
        p->SetVisibleImpressionKrt(heure, e.VisibleImpressionKrt);
        p->SetVisibleEcranPlanning(heure, e.VisibleEcranPlanning);
        p->SetVisibleImpressionPlanning(heure, e.VisibleImpressionPlanning);
    }
}

// ---------------------------------------------------------------------------
// "SIT"

namespace {

constexpr TypeGenreRessourceSite GenresSite[] = {TypeGenreRessourceSite::grsProfesseur, TypeGenreRessourceSite::grsEleve};
constexpr TypeGenrePauseSite PausesSite[] = {TypeGenrePauseSite::gpsPause1, TypeGenrePauseSite::gpsPause2,
                                             TypeGenrePauseSite::gpsPause3};

} // namespace

void TNetParametresSite::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresSite* p = ParametresOB();
    for (TypeGenreRessourceSite genre : GenresSite) {
        Ecrit(AFormateur->EcrireLongInt(Integer(p->GetGenreActivation(genre))));
        for (TypeGenrePauseSite pause : PausesSite) {
            Ecrit(AFormateur->EcrireBooleen(p->GetActivationPause(genre, pause)));
            Ecrit(AFormateur->EcrireLongInt(p->GetPositionPause(genre, pause)));
        }
        Ecrit(AFormateur->EcrireLongInt(p->GetMaxChangements(genre)));
        Ecrit(AFormateur->EcrireLongInt(p->GetMaxChangementsCycle(genre)));
    }
}

void TNetParametresSite::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresSite* p = ParametresOB();
    if (VersionMajeure(VersionBase()) < 13) {
        const TypeGenreActivation activation = LireGenreActivation(AFormateur);
        for (TypeGenreRessourceSite genre : GenresSite)
            p->SetGenreActivation(genre, activation);
        for (TypeGenrePauseSite pause : PausesSite) {
            const bool active = LireBooleen(AFormateur);
            const Integer position = LireInteger(AFormateur);
            for (TypeGenreRessourceSite genre : GenresSite) {
                p->SetActivationPause(genre, pause, active);
                p->SetPositionPause(genre, pause, position);
            }
        }
        for (TypeGenreRessourceSite genre : GenresSite)
            p->SetMaxChangements(genre, LireInteger(AFormateur));
        return;
    }
    for (TypeGenreRessourceSite genre : GenresSite) {
        p->SetGenreActivation(genre, LireGenreActivation(AFormateur));
        for (TypeGenrePauseSite pause : PausesSite) {
            p->SetActivationPause(genre, pause, LireBooleen(AFormateur));
            p->SetPositionPause(genre, pause, LireInteger(AFormateur));
        }
        p->SetMaxChangements(genre, LireInteger(AFormateur));
        p->SetMaxChangementsCycle(genre, LireInteger(AFormateur));
    }
}

// ---------------------------------------------------------------------------
// "Notation"

void TNetParametresNotation::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TFSPersistanceParametresBase::Format()->Serialiser(ParametresOB(), AFormateur);
}

void TNetParametresNotation::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresNotation* p = ParametresOB();
    const TypeVersion version = VersionBase();
    if (!Avant(version, {14, 0, 2})) {
        TFSPersistanceParametresBase::Format()->Deserialiser(p, AFormateur);
        return;
    }
    if (VersionMajeure(version) < 13) {
        p->SetBaremeNotation(double(LireInteger(AFormateur)));
    } else {
        p->SetBaremeNotation(LireDouble(AFormateur));
        p->SetInvPrecisionNotation(LireInteger(AFormateur));
        p->SetSeuilNotation(LireDouble(AFormateur));
    }
    p->SetProfService(LireBooleen(AFormateur));
    p->SetMoyenneMatiere(LireBooleen(AFormateur));
    p->SetAvecSousService(LireBooleen(AFormateur));
    p->SetMoyenneSousService(LireBooleen(AFormateur));
    p->SetAppreciationSousService(LireBooleen(AFormateur));
    p->SetProfSousService(LireBooleen(AFormateur));
    p->SetMatiereSousService(LireBooleen(AFormateur));
    if (VersionMajeure(version) >= 13 || !Avant(version, {12, 0, 1}))
        p->SetHintRattrapage(LireString(AFormateur));
}

// ---------------------------------------------------------------------------
// "CFG"

void TNetParametresConfiguration::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresConfiguration* p = ParametresOB();
    Ecrit(AFormateur->EcrireBooleen(p->GetLienSelonElevesAutresClasses()));
    Ecrit(AFormateur->EcrireBooleen(p->GetModulesEtCursusActives()));
    Ecrit(AFormateur->EcrireBooleen(p->GetSuiviModificationPageHTML()));
    Ecrit(AFormateur->EcrireBooleen(p->GetCFAActive()));
    Ecrit(AFormateur->EcrireString(p->GetNomFichierHTML()));
    Ecrit(AFormateur->EcrireBooleen(p->GetGestionParEleves()));
    Ecrit(AFormateur->EcrireBooleen(p->GetGestionEffectif()));
    Ecrit(AFormateur->EcrireBooleen(p->GetConserverTrace()));
    Ecrit(AFormateur->EcrireCardinal(p->GetJoursConservationJournaux()));
    Ecrit(AFormateur->EcrireLongInt(FJours[0]));
    Ecrit(AFormateur->EcrireLongInt(FJours[1]));
    Ecrit(AFormateur->EcrireString(p->GetIndicatifSMSDefaut()));
    Ecrit(AFormateur->EcrireBooleen(p->GetBaseConsultable()));
    Ecrit(AFormateur->EcrireBooleen(p->GetGestionDesStages()));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetDeviseCoutHoraire())));
    Ecrit(AFormateur->EcrireCardinal(Cardinal(p->GetGenreLibelleGrille())));
    Ecrit(AFormateur->EcrireLongInt(p->GetTailleMaximalePieceJointe()));
    Ecrit(AFormateur->EcrireBooleen(p->GetGestionDesParents()));
    Ecrit(AFormateur->EcrireBooleen(p->GetAbsenceOuverte()));
    Ecrit(AFormateur->EcrireBooleen(p->GetGestionEchelleNotation()));
    Ecrit(AFormateur->EcrireBooleen(p->GetEchelleNotationEquivalenceNote()));
    Ecrit(AFormateur->EcrireBooleen(p->GetEchelleNotationAvecFx()));
    Ecrit(AFormateur->EcrireBooleen(p->GetGestionMailevaActive()));
    Ecrit(AFormateur->EcrireString(p->GetMessageAlerteSondageEtudiant()));
    Ecrit(AFormateur->EcrireBooleen(p->GetGenererRapportImport()));
    Ecrit(AFormateur->EcrireBooleen(p->GetEchelleNotationRattrapagePourcent()));
    Ecrit(AFormateur->EcrireLongInt(p->GetRetardDuree()));
    TIntegerDynArray liste;
    for (Cardinal c : p->GetListeCoursNonPlacables_Avant15_0_0())
        liste.append(Integer(c));
    EcrireListe(AFormateur, liste);
}

void TNetParametresConfiguration::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresConfiguration* p = ParametresOB();
    const TypeVersion version = VersionBase();
    p->SetLienSelonElevesAutresClasses(LireBooleen(AFormateur));
    p->SetModulesEtCursusActives(LireBooleen(AFormateur));
    p->SetSuiviModificationPageHTML(LireBooleen(AFormateur));
    p->SetCFAActive(LireBooleen(AFormateur));
    p->SetNomFichierHTML(LireString(AFormateur));
    p->SetGestionParEleves(LireBooleen(AFormateur));
    p->SetGestionEffectif(LireBooleen(AFormateur));
    p->SetConserverTrace(LireBooleen(AFormateur));
    const Cardinal jours = LireCardinal(AFormateur);
    p->SetJoursConservationJournaux(jours == 0 ? 5 : jours);
    FJours[0] = LireInteger(AFormateur);
    FJours[1] = LireInteger(AFormateur);
    QString indicatif = LireString(AFormateur);
    indicatif.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    p->SetIndicatifSMSDefaut(indicatif);
    p->SetBaseConsultable(LireBooleen(AFormateur));
    p->SetGestionDesStages(LireBooleen(AFormateur));
    p->SetDeviseCoutHoraire(LireEnumeration(AFormateur, TypeDevise::DCH_FrancPacifique));
    p->SetGenreLibelleGrille(LireEnumeration(AFormateur, TypeGenreLibelleGrille::glg_Sequence));
    p->SetTailleMaximalePieceJointe(LireInteger(AFormateur));
    if (!Avant(version, {13, 0, 0})) {
        p->SetGestionDesParents(LireBooleen(AFormateur));
        p->SetAbsenceOuverte(LireBooleen(AFormateur));
        p->SetGestionEchelleNotation(LireBooleen(AFormateur));
        p->SetEchelleNotationEquivalenceNote(LireBooleen(AFormateur));
        p->SetEchelleNotationAvecFx(LireBooleen(AFormateur));
    }
    if (!Avant(version, {14, 0, 0})) {
        p->SetGestionMailevaActive(LireBooleen(AFormateur));
        p->SetMessageAlerteSondageEtudiant(LireString(AFormateur));
        p->SetGenererRapportImport(LireBooleen(AFormateur));
    }
    if (!Avant(version, {14, 0, 2}))
        p->SetEchelleNotationRattrapagePourcent(LireBooleen(AFormateur));
    if (!Avant(version, {15, 0, 0})) {
        p->SetRetardDuree(LireInteger(AFormateur));
        TCardinalDynArray liste;
        for (Integer v : LireListe(AFormateur))
            liste.append(Cardinal(v));
        p->SetListeCoursNonPlacables_Avant15_0_0(liste);
    }
    if (!p->GetGestionParEleves())
        p->SetGestionDesParents(false);
}

// ---------------------------------------------------------------------------
// Automatic exports and imports

template <class P, class E, int N>
std::function<TDateTime()>& TNetParametresAuto<P, E, N>::Horloge()
{
    static std::function<TDateTime()> horloge;
    return horloge;
}

template <class P, class E, int N>
void TNetParametresAuto<P, E, N>::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TFSPersistanceParametresBase::Format()->Serialiser(this->ParametresOB(), AFormateur);
}

template <class P, class E, int N>
void TNetParametresAuto<P, E, N>::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TFSPersistanceParametresBase::Format()->Deserialiser(this->ParametresOB(), AFormateur);
}

template <class P, class E, int N>
bool TNetParametresAuto<P, E, N>::ANormaliser(const TypeVersion& AVersion)
{
    return ComparerVersions(VersionTronquee(AVersion, 4), VersionDe({13, 0, 0, 2})) < 0;
}

template <class P, class E, int N>
void TNetParametresAuto<P, E, N>::LireParametresAnciens(IFormatter* AFormateur, const TypeVersion& AVersion)
{
    Lire(AFormateur);
    if (ANormaliser(AVersion))
        Normaliser();
}

template <class P, class E, int N>
void TNetParametresAuto<P, E, N>::Normaliser()
{
    P* p = this->ParametresOB();
    const std::function<TDateTime()>& horloge = Horloge();
    const double maintenant = (horloge ? horloge() : Now()).Valeur();
    const TDateTime heure(maintenant - std::floor(maintenant));
    auto normaliser = [&](auto... AIndice) {
        const TypeFrequenceImportExport frequence = p->GetFrequence(AIndice...);
        if (frequence == TypeFrequenceImportExport::FE_HeureFixe) {
            p->SetFrequence(AIndice..., TypeFrequenceImportExport::FE_IntervalleRegulier);
            p->SetIntervalle(AIndice..., 1440);
        } else if (frequence == TypeFrequenceImportExport::FE_IntervalleRegulier) {
            p->SetHeure(AIndice..., heure);
            p->SetIntervalle(AIndice..., p->GetIntervalle(AIndice...) * 60);
        }
    };
    if constexpr (N == 0)
        normaliser();
    else
        for (int i = 0; i < N; ++i)
            normaliser(E(i));
}

template class TNetParametresAuto<TParametresExportICAL, TypeGenreRessourceImp, 19>;
template class TNetParametresAuto<TParametresExportNotavia, Integer, 0>;
template class TNetParametresAuto<TParametresExportSQL, Integer, 0>;
template class TNetParametresAuto<TParametresExportTexte, TypeExportAsciiAutomatique, 16>;
template class TNetParametresAuto<TParametresImportTexte, TypeImportAsciiAutomatique, 17>;
template class TNetParametresAuto<TParametresImportSQL, TypeImportAsciiAutomatique, 17>;

void TNetParametresExportICAL::LireParametresAnciens(IFormatter* AFormateur, const TypeVersion& AVersion)
{
    // The oldest layout checks its name exactly.
    if (LireString(AFormateur) != Nom())
        LeverErreurNet<EExceptionLectureFichier>(RS_ParametresNet::SNomIncorrect.Texte());
    TParametresExportICAL* p = ParametresOB();
    constexpr int taches = 19;
    auto chaque = [&](auto ALire) {
        for (int i = 0; i < taches; ++i)
            ALire(TypeGenreRessourceImp(i));
    };
    chaque([&](TypeGenreRessourceImp t) { p->SetRepertoire(t, LireString(AFormateur)); });
    chaque([&](TypeGenreRessourceImp t) { p->SetNomFichier(t, LireString(AFormateur)); });
    chaque([&](TypeGenreRessourceImp t) { p->SetExtension(t, LireString(AFormateur)); });
    chaque([&](TypeGenreRessourceImp t) { p->SetActif(t, LireBooleen(AFormateur)); });
    chaque([&](TypeGenreRessourceImp t) {
        const Integer f = LireInteger(AFormateur);
        if (f < 0 || f > Integer(TypeFrequenceImportExport::FE_IntervalleRegulier))
            throw EReadError();
        p->SetFrequence(t, TypeFrequenceImportExport(f));
    });
    chaque([&](TypeGenreRessourceImp t) { p->SetHeure(t, TDateTime(LireDouble(AFormateur))); });
    chaque([&](TypeGenreRessourceImp t) { p->SetIntervalle(t, LireInteger(AFormateur)); });
    chaque([&](TypeGenreRessourceImp t) { p->SetNomFichierAvecUID(t, LireBooleen(AFormateur)); });
    chaque([&](TypeGenreRessourceImp t) { p->SetNomFichierAvecCleUnique(t, LireBooleen(AFormateur)); });
    if (ANormaliser(AVersion))
        Normaliser();
}

// ---------------------------------------------------------------------------
// Backups and archives

namespace {

bool& ConservationOctets()
{
    static bool conservation = false;
    return conservation;
}

} // namespace

bool ConservationOctetsSauvegardes()
{
    return ConservationOctets();
}

void SetConservationOctetsSauvegardes(bool AValeur)
{
    ConservationOctets() = AValeur;
}

template <class P>
void TNetParametresSauvegardeArchivage<P>::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    if (ConservationOctetsSauvegardes() && !FOctets.isEmpty())
        AFormateur->GetFlux()->WriteBuffer(FOctets.constData(), FOctets.size());
    else
        TFSPersistanceParametresBase::Format()->Serialiser(this->ParametresOB(), AFormateur);
}

template <class P>
void TNetParametresSauvegardeArchivage<P>::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TStream* flux = AFormateur->GetFlux();
    const Int64 debut = flux->Position();
    TFSPersistanceParametresBase::Format()->Deserialiser(this->ParametresOB(), AFormateur);
    FOctets.clear();
    if (ConservationOctetsSauvegardes()) {
        const Int64 fin = flux->Position();
        FOctets.resize(qsizetype(fin - debut));
        flux->SetPosition(debut);
        if (!FOctets.isEmpty())
            flux->ReadBuffer(FOctets.data(), FOctets.size());
    }
}

template class TNetParametresSauvegardeArchivage<TParametresArchivage>;
template class TNetParametresSauvegardeArchivage<TParametresSauvegarde>;
template class TNetParametresSauvegardeArchivage<TParametresSauvegardeMonoposte>;

// ---------------------------------------------------------------------------
// "PROPRIETES"

void TNetParametresProprietes::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TParametresProprietes* p = ParametresOB();
    Ecrit(AFormateur->EcrireDateTime(p->GetDateDerniereModification()));
    EcrireCanaryParametres(AFormateur);
    Ecrit(AFormateur->EcrireString(p->GetCarteIdentite()));
    Ecrit(AFormateur->EcrireBooleen(p->GetVersionHebergee()));
    Ecrit(AFormateur->EcrireCardinal(TMethodesOptionsVS::EnsembleEnCardinal(p->GetOptionsVS())));
    Ecrit(AFormateur->EcrireBooleen(p->GetVerificationBaseNecessaire()));
    Ecrit(AFormateur->EcrireCardinal(p->GetIdentificateurBase()));
}

void TNetParametresProprietes::ActualiserAvantEcriture()
{
    TParametresProprietes* p = ParametresOB();
    TNetBase* base = NetBase();
    if (!p || !base)
        return;
    const bool sansIdentifiant = (base->GetEtats() >> EtatNetBase::SansIdentifiant) & 1u;
    p->SetDateDerniereModification(sansIdentifiant ? TDateTime(0.0) : (FHorloge ? FHorloge() : Maintenant()));
    if (FFabrique)
        p->SetCarteIdentite(FFabrique->CarteIdentiteEnTexte(QFileInfo(base->NomBase()).completeBaseName(), sansIdentifiant));
}

void TNetParametresProprietes::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TParametresProprietes* p = ParametresOB();
    TDateTime date;
    if (AFormateur->LireDateTime(date) != 8)
        throw EReadError();
    p->SetDateDerniereModification(date);
    LireCanaryParametres(AFormateur);
    p->SetCarteIdentite(LireString(AFormateur));
    p->SetVersionHebergee(LireBooleen(AFormateur));
    p->SetOptionsVS(TMethodesOptionsVS::CardinalEnEnsemble(LireCardinal(AFormateur)));
    bool verification = LireBooleen(AFormateur);
    const TypeVersion fichier = NetBase() ? NetBase()->GetVersionFichier() : TypeVersion{};
    if (!Avant(VersionTronquee(fichier, 3), {14, 0, 0}))
        p->SetIdentificateurBase(LireCardinal(AFormateur));
    const TypeVersion application = NetBase() ? NetBase()->GetVersionApplication() : TypeVersion{};
    const TypeVersion quatre = VersionTronquee(fichier, 4);
    if (ComparerVersionsTroisNumeros(fichier, application) < 0 || quatre == VersionDe({14, 0, 2, 1}) || quatre == VersionDe({14, 0, 2, 2}))
        verification = true;
    p->SetVerificationBaseNecessaire(verification);
}
