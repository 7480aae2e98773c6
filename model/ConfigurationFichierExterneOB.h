#pragma once
// The product's external-file configurations: the kinds it keeps, each with
// the key of its folder and its sub-folder. A base keeps its files in a
// folder named after the base, beside the base's file; the client works
// under a temporary folder of its own, removed with its configuration.

#include "core/serialization/TypesApplication.h"
#include "model/I_ConfigurationFichierExterne.h"

// One kind the product describes.
struct TypeGenreFichierExterneOB
{
    Cardinal Genre;
    // The key under which a directories manager names the kind's folder;
    // empty for the kinds whose folder follows the base alone.
    const char16_t* Cle;
    // The sub-folder's name: the Italian one in an Italian distribution,
    // the French one everywhere else.
    const char16_t* SousRepertoire;
    const char16_t* SousRepertoireItalien;
};

// The twenty kinds of the product, ascending.
const QList<TypeGenreFichierExterneOB>& GenresFichiersExternesOB();

// The sub-folder of a kind in the distribution of that country, also for
// the kind that has a folder but no configuration (the journals of course
// operations, 15); empty for a kind the product does not know.
QString SousRepertoireGenreFichierExterneOB(Cardinal AGenre, TypePaysDistribution APays);

// The kind whose files ship with the program (the original letter
// templates): its root is the program's folder.
inline constexpr Cardinal CGenreFichierExterneOriginaux = 11;

class TConfigurationFichierExterneOB : public TObjetInterfacable, public virtual IConfigurationFichierExterne
{
    CV_CLASSE(TConfigurationFichierExterneOB, TObjetInterfacable)
    CV_INTERFACES(TConfigurationFichierExterneOB, IConfigurationFichierExterne)

    // The base is kept, not owned: its application information gives the
    // distribution country (France without one).
    explicit TConfigurationFichierExterneOB(TBaseXi* ABase = nullptr)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase)
    {
    }
    ~TConfigurationFichierExterneOB() override;

    using TObjetInterfacable::Initialiser;

    TInfosGenreFichierExterne* GetInfosGenre(Cardinal AGenre) override { return FGenres.value(AGenre); }
    TInfosGenresFichierExterne GetInfosGenres() override { return FGenres; }
    void Initialiser(const QString& ACheminBase) override;
    QString GetRepertoireTransaction() override;

    QString RepertoireRacinePrincipal() const { return FRacinePrincipale; }

protected:
    // The main root for the base of that file: a folder named after the
    // base (its file name without extension or surrounding blanks), beside
    // it; empty without a base file.
    virtual QString RacinePrincipaleDe(const QString& ACheminBase);
    // The root of the shipped originals.
    virtual QString RacineOriginaux();
    TypePaysDistribution PaysDistribution() const;

private:
    void Vider();

    TBaseXi* FBase;
    TInfosGenresFichierExterne FGenres;
    QString FRacinePrincipale;
};

// The client's configuration: every kind under a temporary folder
// "LocFicExt...", deleted with the configuration.
class TConfigurationFichierExterneOBClient : public TConfigurationFichierExterneOB,
                                             public virtual IConfigurationFichierExterneClient
{
    CV_CLASSE(TConfigurationFichierExterneOBClient, TConfigurationFichierExterneOB)
    CV_INTERFACES(TConfigurationFichierExterneOBClient, IConfigurationFichierExterneClient)

    using TConfigurationFichierExterneOB::TConfigurationFichierExterneOB;
    // Removes the temporary folder with everything in it.
    ~TConfigurationFichierExterneOBClient() override;

protected:
    // "LocFicExt" and a new GUID's 32 hexadecimal digits, in the user's
    // temporary folder: made once, for the configuration alone (mode 0700,
    // refused when the name is taken).
    QString RacinePrincipaleDe(const QString& ACheminBase) override;

private:
    QString FDossier;
};

class TInstanciateurConfigurationFichierExterneOB : public TInstanciateurConfigurationFichierExterne
{
    CV_CLASSE(TInstanciateurConfigurationFichierExterneOB, TInstanciateurConfigurationFichierExterne)

    explicit TInstanciateurConfigurationFichierExterneOB(TBaseXi* ABase = nullptr, bool AClient = false)
        : TInstanciateurConfigurationFichierExterne(ABase), FClient(AClient)
    {
    }
    Ref<IConfigurationFichierExterne> CreerConfiguration() override;

private:
    bool FClient;
};
