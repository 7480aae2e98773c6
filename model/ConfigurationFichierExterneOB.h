#pragma once
// The product's external-file configurations: the kinds it keeps, each with
// the key of its folder and its sub-folder. A base keeps its files in a
// folder named after the base, beside the base's file; the client works
// under a temporary folder of its own, removed with its configuration.

#include "model/I_ConfigurationFichierExterne.h"

#include <QTemporaryDir>

#include <memory>

// One kind the product describes.
struct TypeGenreFichierExterneOB
{
    Cardinal Genre;
    // The key under which a directories manager names the kind's folder;
    // empty for the kinds whose folder follows the base alone.
    const char16_t* Cle;
    const char16_t* SousRepertoire;
};

// The twenty kinds of the product, ascending.
const QList<TypeGenreFichierExterneOB>& GenresFichiersExternesOB();

// The kind whose files ship with the program (the original letter
// templates): its root is the program's folder.
inline constexpr Cardinal CGenreFichierExterneOriginaux = 11;

class TConfigurationFichierExterneOB : public TObjetInterfacable, public virtual IConfigurationFichierExterne
{
    CV_CLASSE(TConfigurationFichierExterneOB, TObjetInterfacable)
    CV_INTERFACES(TConfigurationFichierExterneOB, IConfigurationFichierExterne)

    TConfigurationFichierExterneOB() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    ~TConfigurationFichierExterneOB() override;

    using TObjetInterfacable::Initialiser;

    TInfosGenreFichierExterne* GetInfosGenre(Cardinal AGenre) override { return FGenres.value(AGenre); }
    TInfosGenresFichierExterne GetInfosGenres() override { return FGenres; }
    void Initialiser(const QString& ACheminBase) override;
    QString GetRepertoireTransaction() override;

    QString RepertoireRacinePrincipal() const { return FRacinePrincipale; }

protected:
    // The main root for the base of that file: a folder named after the
    // base, beside it; empty without a base file.
    virtual QString RacinePrincipaleDe(const QString& ACheminBase);
    // The root of the shipped originals.
    virtual QString RacineOriginaux();

private:
    void Vider();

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

    TConfigurationFichierExterneOBClient() = default;

protected:
    QString RacinePrincipaleDe(const QString& ACheminBase) override;

private:
    std::unique_ptr<QTemporaryDir> FDossier;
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
