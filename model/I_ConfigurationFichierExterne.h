#pragma once
// Where the external files of each kind lie, and whether files on disk may
// be changed now. The product gives the configurations (one for a base that
// holds its files, one for the client, under a temporary folder).

#include "core/object/ObjetInterfacable.h"
#include "model/I_ConfigurationFichierExterne.decl.h"

#include <QMap>
#include <QString>

class TBaseXi;

// The description of one kind of external file.
class TInfosGenreFichierExterne : public TObject
{
    CV_CLASSE(TInfosGenreFichierExterne, TObject)

    TInfosGenreFichierExterne() = default;
    TInfosGenreFichierExterne(Cardinal AGenre, const QString& ARepertoireRacinePrincipal, const QString& ASousRepertoire,
                              TypeOptionsGenreFichierExterne AOptions = {})
        : Genre(AGenre), RepertoireRacinePrincipal(ARepertoireRacinePrincipal), SousRepertoireGenre(ASousRepertoire),
          Options(AOptions)
    {
    }

    Cardinal Genre = 0;
    QString RepertoireRacinePrincipal;
    QString SousRepertoireGenre;
    TypeOptionsGenreFichierExterne Options;

    // The kind's folder under the main root, as a full path.
    QString RepertoireRacine() const;
};

using TInfosGenresFichierExterne = QMap<Cardinal, TInfosGenreFichierExterne*>;

struct IConfigurationFichierExterne : virtual IInterface
{
    CV_INTERFACE(IConfigurationFichierExterne, IInterface, "{7593656A-2E11-4115-8FCD-9F8E02B1C904}")
    // Nil when the configuration does not describe the kind. Owned by the
    // configuration.
    virtual TInfosGenreFichierExterne* GetInfosGenre(Cardinal AGenre) = 0;
    virtual TInfosGenresFichierExterne GetInfosGenres() = 0;
    // Describes every kind for the base of that file (the path may be empty).
    virtual void Initialiser(const QString& ACheminBase) = 0;
    // Where transactional work on files is done.
    virtual QString GetRepertoireTransaction() = 0;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface
{
    CV_INTERFACE(IInstanciateurConfigurationFichierExterne, IInterface, "{BF224183-B29F-4592-982E-F0E8ED7E8698}")
    virtual Ref<IConfigurationFichierExterne> CreerConfiguration() = 0;
};

// Marks the client's configuration.
struct IConfigurationFichierExterneClient : virtual IInterface
{
    CV_INTERFACE(IConfigurationFichierExterneClient, IInterface, "{BEA7EBF4-3F22-47FF-9AB3-D10FBA3DD56F}")
};

struct IControleurModificationFichierPhysique : virtual IInterface
{
    CV_INTERFACE(IControleurModificationFichierPhysique, IInterface, "{899050DF-653E-4527-804F-69FF91EDD0F6}")
    virtual Boolean ModificationAutorisee() = 0;
};

// Keeps the base; the products say which configuration they make.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne
{
    CV_CLASSE(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)
    CV_INTERFACES(TInstanciateurConfigurationFichierExterne, IInstanciateurConfigurationFichierExterne)

    explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABase = nullptr)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase)
    {
    }
    TBaseXi* Base() const { return FBase; }

private:
    TBaseXi* FBase;
};

// Files on disk change only while no transaction of the base is open: work
// that may still be rolled back never touches them.
class TControleurModificationFichierPhysique : public TObjetInterfacable,
                                               public virtual IControleurModificationFichierPhysique
{
    CV_CLASSE(TControleurModificationFichierPhysique, TObjetInterfacable)
    CV_INTERFACES(TControleurModificationFichierPhysique, IControleurModificationFichierPhysique)

    explicit TControleurModificationFichierPhysique(TBaseXi* ABase = nullptr)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase)
    {
    }
    Boolean ModificationAutorisee() override;

private:
    TBaseXi* FBase;
};
