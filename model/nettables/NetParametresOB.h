#pragma once
// The net forms of the base's settings objects, as the settings section of
// a base file holds them: the record's name, then the settings' values in a
// fixed order. Older layouts are chosen by the version of the base or of
// its file; values read out of range are mended instead of refused. Values
// are read through the setters, which record no command while the base is
// read.

#include "netbase/commandes/ParametresNet.h"

#include "compat/win/Temps.h"

#include "model/ParametresOB_Configuration.h"
#include "model/ParametresOB_Archivage.h"
#include "model/ParametresOB_DemiPension.h"
#include "model/ParametresOB_ExportICAL.h"
#include "model/ParametresOB_ExportNotavia.h"
#include "model/ParametresOB_ExportSQL.h"
#include "model/ParametresOB_ExportTexte.h"
#include "model/ParametresOB_ImportSQL.h"
#include "model/ParametresOB_ImportTexte.h"
#include "model/ParametresOB_IndispoParDefaut.h"
#include "model/ParametresOB_LibelleHeure.h"
#include "model/ParametresOB_LibelleSequence.h"
#include "model/ParametresOB_ModificationTraduction.h"
#include "model/ParametresOB_Notation.h"
#include "model/ParametresOB_Proprietes.h"
#include "model/ParametresOB_Sauvegarde.h"
#include "model/ParametresOB_Site.h"
#include "model/ParametresOB_StatutProfesseur.h"
#include "model/ParametresOB_Temps.h"

// The settings record of one settings object of class P.
template <class P>
class TNetParametresOB : public TNetParametresBase
{
public:
    TNetParametresOB(TNetBaseTrans* ANetBase, const QString& ANom, P* AParametres) : TNetParametresBase(ANetBase, ANom, AParametres) {}

    P* ParametresOB() const { return static_cast<P*>(Parametres()); }

protected:
    // The base's version and its file's, cut to three numbers.
    TypeVersion VersionBase() const;
    TypeVersion VersionFichier() const;
};

// "TPS".
class TNetParametresTemps : public TNetParametresOB<TParametresTemps>
{
    CV_CLASSE(TNetParametresTemps, TNetParametresBase)

    TNetParametresTemps(TNetBaseTrans* ANetBase, TParametresTemps* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("TPS"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    // Below 14.0.0 the number of weeks is not written: 52.
    void Lire(IFormatter* AFormateur) override;
};

// "DP".
class TNetParametresDemiPension : public TNetParametresOB<TParametresDemiPension>
{
    CV_CLASSE(TNetParametresDemiPension, TNetParametresBase)

    TNetParametresDemiPension(TNetBaseTrans* ANetBase, TParametresDemiPension* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("DP"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    // A start or an end outside the day takes its default; a pause placed
    // beyond the day resets all four.
    void Lire(IFormatter* AFormateur) override;
};

// "STPR".
class TNetParametresStatutProfesseur : public TNetParametresOB<TParametresStatutProfesseur>
{
    CV_CLASSE(TNetParametresStatutProfesseur, TNetParametresBase)

    TNetParametresStatutProfesseur(TNetBaseTrans* ANetBase, TParametresStatutProfesseur* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("STPR"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    void Lire(IFormatter* AFormateur) override;
};

// "ModifTraduction".
class TNetParametresModificationTraduction : public TNetParametresOB<TParametresModificationTraduction>
{
    CV_CLASSE(TNetParametresModificationTraduction, TNetParametresBase)

    TNetParametresModificationTraduction(TNetBaseTrans* ANetBase, TParametresModificationTraduction* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("ModifTraduction"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    void Lire(IFormatter* AFormateur) override;
};

// "INDISPO".
class TNetParametresIndispoParDefaut : public TNetParametresOB<TParametresIndispoParDefaut>
{
    CV_CLASSE(TNetParametresIndispoParDefaut, TNetParametresBase)

    TNetParametresIndispoParDefaut(TNetBaseTrans* ANetBase, TParametresIndispoParDefaut* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("INDISPO"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    void Lire(IFormatter* AFormateur) override;
};

// "LIBH": for each place of the day, the start label then the end label.
class TNetParametresLibelleHeure : public TNetParametresOB<TParametresLibelleHeure>
{
    CV_CLASSE(TNetParametresLibelleHeure, TNetParametresBase)

    TNetParametresLibelleHeure(TNetBaseTrans* ANetBase, TParametresLibelleHeure* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("LIBH"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    // An empty label, or one of spaces only, reads as 00h00.
    void Lire(IFormatter* AFormateur) override;
};

// "LIBS": one entry per hour of the day.
class TNetParametresLibelleSequence : public TNetParametresOB<TParametresLibelleSequence>
{
    CV_CLASSE(TNetParametresLibelleSequence, TNetParametresBase)

    TNetParametresLibelleSequence(TNetBaseTrans* ANetBase, TParametresLibelleSequence* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("LIBS"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    void Lire(IFormatter* AFormateur) override;
};

// "SIT": teachers then students; before 13 one row served both.
class TNetParametresSite : public TNetParametresOB<TParametresSite>
{
    CV_CLASSE(TNetParametresSite, TNetParametresBase)

    TNetParametresSite(TNetBaseTrans* ANetBase, TParametresSite* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("SIT"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    // An activation kind this program does not know is a read error.
    void Lire(IFormatter* AFormateur) override;
};

// "Notation": the set's own persistence since 14.0.2; two older layouts.
class TNetParametresNotation : public TNetParametresOB<TParametresNotation>
{
    CV_CLASSE(TNetParametresNotation, TNetParametresBase)

    TNetParametresNotation(TNetBaseTrans* ANetBase, TParametresNotation* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("Notation"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    void Lire(IFormatter* AFormateur) override;
};

// "CFG".
class TNetParametresConfiguration : public TNetParametresOB<TParametresConfiguration>
{
    CV_CLASSE(TNetParametresConfiguration, TNetParametresBase)

    TNetParametresConfiguration(TNetBaseTrans* ANetBase, TParametresConfiguration* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("CFG"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    // Fields newer than the base keep their defaults; 0 days of journals
    // read as 5; the SMS prefix keeps its digits only; without students
    // managed there are no parents either.
    void Lire(IFormatter* AFormateur) override;

private:
    // Two dates of the record this program keeps as they came, as whole day
    // numbers.
    Integer FJours[2] = {0, 0};
};

// The automatic exports and imports: the set's own persistence. Bases older
// than 13.0.0.2 normalise every planned task once read: a task at a fixed
// hour becomes one repeated every 1440 minutes, and a repeated one starts
// now with its interval turned from hours into minutes.
// E indexes the tasks (N of them); N = 0 for a set of one task.
template <class P, class E, int N>
class TNetParametresAuto : public TNetParametresOB<P>
{
public:
    TNetParametresAuto(TNetBaseTrans* ANetBase, const QString& ANom, P* AParametres) : TNetParametresOB<P>(ANetBase, ANom, AParametres) {}

    void Ecrire(IFormatter* AFormateur) override;
    void Lire(IFormatter* AFormateur) override;
    void LireParametresAnciens(IFormatter* AFormateur, const TypeVersion& AVersion) override;

    // The time of day the repeated tasks start from; now unless set.
    static std::function<TDateTime()>& Horloge();

protected:
    void Normaliser();
    static bool ANormaliser(const TypeVersion& AVersion);
};

// "PRMEXPICAL": before 15, its oldest layout.
class TNetParametresExportICAL : public TNetParametresAuto<TParametresExportICAL, TypeGenreRessourceImp, 19>
{
    CV_CLASSE(TNetParametresExportICAL, TNetParametresBase)

    TNetParametresExportICAL(TNetBaseTrans* ANetBase, TParametresExportICAL* AParametres)
        : TNetParametresAuto(ANetBase, QStringLiteral("PRMEXPICAL"), AParametres)
    {
    }
    // The name, then nine groups each over the 19 tasks.
    void LireParametresAnciens(IFormatter* AFormateur, const TypeVersion& AVersion) override;
};

class TNetParametresExportNotavia : public TNetParametresAuto<TParametresExportNotavia, Integer, 0>
{
    CV_CLASSE(TNetParametresExportNotavia, TNetParametresBase)

    TNetParametresExportNotavia(TNetBaseTrans* ANetBase, TParametresExportNotavia* AParametres)
        : TNetParametresAuto(ANetBase, QStringLiteral("PRMEXPNOTAVIA"), AParametres)
    {
    }
};

class TNetParametresExportSQL : public TNetParametresAuto<TParametresExportSQL, Integer, 0>
{
    CV_CLASSE(TNetParametresExportSQL, TNetParametresBase)

    TNetParametresExportSQL(TNetBaseTrans* ANetBase, TParametresExportSQL* AParametres)
        : TNetParametresAuto(ANetBase, QStringLiteral("PRMEXPSQL"), AParametres)
    {
    }
};

class TNetParametresExportTexte : public TNetParametresAuto<TParametresExportTexte, TypeExportAsciiAutomatique, 16>
{
    CV_CLASSE(TNetParametresExportTexte, TNetParametresBase)

    TNetParametresExportTexte(TNetBaseTrans* ANetBase, TParametresExportTexte* AParametres)
        : TNetParametresAuto(ANetBase, QStringLiteral("PRMEXPTXT"), AParametres)
    {
    }
};

class TNetParametresImportTexte : public TNetParametresAuto<TParametresImportTexte, TypeImportAsciiAutomatique, 17>
{
    CV_CLASSE(TNetParametresImportTexte, TNetParametresBase)

    TNetParametresImportTexte(TNetBaseTrans* ANetBase, TParametresImportTexte* AParametres)
        : TNetParametresAuto(ANetBase, QStringLiteral("PRMIMPTXT"), AParametres)
    {
    }
};

class TNetParametresImportSQL : public TNetParametresAuto<TParametresImportSQL, TypeImportAsciiAutomatique, 17>
{
    CV_CLASSE(TNetParametresImportSQL, TNetParametresBase)

    TNetParametresImportSQL(TNetBaseTrans* ANetBase, TParametresImportSQL* AParametres)
        : TNetParametresAuto(ANetBase, QStringLiteral("PRMIMPSQL"), AParametres)
    {
    }
};

// The backup and archive settings: the set's own persistence. While the
// application asks for it, the bytes read are kept and written back as they
// came, whatever this program makes of them.
template <class P>
class TNetParametresSauvegardeArchivage : public TNetParametresOB<P>
{
public:
    TNetParametresSauvegardeArchivage(TNetBaseTrans* ANetBase, const QString& ANom, P* AParametres)
        : TNetParametresOB<P>(ANetBase, ANom, AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    void Lire(IFormatter* AFormateur) override;

    const QByteArray& OctetsConserves() const { return FOctets; }

private:
    QByteArray FOctets;
};

// The application-wide switch of the backup and archive records.
bool ConservationOctetsSauvegardes();
void SetConservationOctetsSauvegardes(bool AValeur);

class TNetParametresArchivage : public TNetParametresSauvegardeArchivage<TParametresArchivage>
{
    CV_CLASSE(TNetParametresArchivage, TNetParametresBase)

    TNetParametresArchivage(TNetBaseTrans* ANetBase, TParametresArchivage* AParametres)
        : TNetParametresSauvegardeArchivage(ANetBase, QStringLiteral("PRMARCHV"), AParametres)
    {
    }
};

class TNetParametresSauvegarde : public TNetParametresSauvegardeArchivage<TParametresSauvegarde>
{
    CV_CLASSE(TNetParametresSauvegarde, TNetParametresBase)

    TNetParametresSauvegarde(TNetBaseTrans* ANetBase, TParametresSauvegarde* AParametres)
        : TNetParametresSauvegardeArchivage(ANetBase, QStringLiteral("PRMSAUV"), AParametres)
    {
    }
};

class TNetParametresSauvegardeMonoposte : public TNetParametresSauvegardeArchivage<TParametresSauvegardeMonoposte>
{
    CV_CLASSE(TNetParametresSauvegardeMonoposte, TNetParametresBase)

    TNetParametresSauvegardeMonoposte(TNetBaseTrans* ANetBase, TParametresSauvegardeMonoposte* AParametres)
        : TNetParametresSauvegardeArchivage(ANetBase, QStringLiteral("PRMSAUVMONO"), AParametres)
    {
    }
};

// The base's identity card in its text form, as the application makes it
// from the base's name (without folder nor extension) and whether the base
// is written without its identifier.
struct IFabriqueCarteIdentiteBase : virtual IInterface
{
    CV_INTERFACE(IFabriqueCarteIdentiteBase, IInterface, "{C1D8DA9A-E74A-4859-9FED-7DFFC2E35C05}")
    virtual QString CarteIdentiteEnTexte(const QString& ANomBase, bool ASansIdentifiant) = 0;
};

// "PROPRIETES": with the settings canary after the date.
class TNetParametresProprietes : public TNetParametresOB<TParametresProprietes>
{
    CV_CLASSE(TNetParametresProprietes, TNetParametresBase)

    TNetParametresProprietes(TNetBaseTrans* ANetBase, TParametresProprietes* AParametres)
        : TNetParametresOB(ANetBase, QStringLiteral("PROPRIETES"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    // A file older than the application, or of 14.0.2.1 or 14.0.2.2, needs
    // its base verified.
    void Lire(IFormatter* AFormateur) override;

    // Called by the product's net base before each write: the date of the
    // write (0 when the base is written without its identifier, so that
    // such a copy tells nothing of when it was made) and the identity card
    // made again. Without a maker the card read is kept.
    void ActualiserAvantEcriture();
    // Nil: the process's clock.
    void SetHorloge(TSourceMaintenant AHorloge) { FHorloge = std::move(AHorloge); }
    void SetFabriqueCarteIdentite(const Ref<IFabriqueCarteIdentiteBase>& AFabrique) { FFabrique = AFabrique; }

private:
    TSourceMaintenant FHorloge;
    Ref<IFabriqueCarteIdentiteBase> FFabrique;
};
