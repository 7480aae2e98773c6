#pragma once
// The three downloaders of the base to open, and the transfers of the
// published base and of the user's parameters.

#include "archive/tasks/I_TelechargeurNetBase.h"

#include "app/client/GestionCacheNetBase.h"
#include "app/client/GestionnaireTransfertFluxClient.h"

#include "compat/rtl/ResourceStrings.h"

#include <QStringList>

namespace RS_Telechargeurs {
CV_RESOURCESTRING(TelechargeurNetBaseArchivee, STitreArchive, "Archive du %s")
CV_RESOURCESTRING(TelechargeurNetBaseArchivee, STitreSauvegarde, "Sauvegarde du %s")
CV_RESOURCESTRING(TelechargeurNetBaseLocale, STitreBaseLocale, "Base locale %s")
} // namespace RS_Telechargeurs

// The interlocutors of the transfers: functions 2, else functions 1.
inline constexpr Integer cInterlocuteurTransfert = 2;
inline constexpr Integer cInterlocuteurTransfertRepli = 1;

class TTelechargeurNetBaseArchivee : public TObjetInterfacable, public virtual ITelechargeurNetBaseArchivee
{
    CV_CLASSE(TTelechargeurNetBaseArchivee, TObjetInterfacable)
    CV_INTERFACES(TTelechargeurNetBaseArchivee, ITelechargeurNetBase, ITelechargeurNetBaseArchivee)

    TTelechargeurNetBaseArchivee(const QString& ACheminArchive, TypeGenreBaseDemandee AGenre, const Ref<IGestionnaireTransfertFluxClient>& ATransfert)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FTransfert(ATransfert), FCheminArchive(ACheminArchive), FGenre(AGenre)
    {
    }
    void Telecharger(const Ref<IProgression>& aProgression, Byte aGenreUtilisateur, Cardinal aIdentUtilisateur, Cardinal aIdentUtilisateurEtendu,
                     TypeProduitCalvernSystems aGenreClient, TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil,
                     QString& ATitre) override;
    QString GetCheminArchive() override { return FCheminArchive; }

private:
    Ref<IGestionnaireTransfertFluxClient> FTransfert;
    QString FCheminArchive;
    TypeGenreBaseDemandee FGenre;
};

class TTelechargeurNetBaseLocale : public TObjetInterfacable, public virtual ITelechargeurNetBase
{
    CV_CLASSE(TTelechargeurNetBaseLocale, TObjetInterfacable)
    CV_INTERFACES(TTelechargeurNetBaseLocale, ITelechargeurNetBase)

    explicit TTelechargeurNetBaseLocale(const QString& AChemin) : TObjetInterfacable(TLiberation::ALaDerniereReference), FChemin(AChemin) {}
    // A ".zip" file (any case) is an archive whose base is read out.
    void Telecharger(const Ref<IProgression>& aProgression, Byte aGenreUtilisateur, Cardinal aIdentUtilisateur, Cardinal aIdentUtilisateurEtendu,
                     TypeProduitCalvernSystems aGenreClient, TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil,
                     QString& ATitre) override;

private:
    QString FChemin;
};

class TTelechargeurNetBaseServeurPublie : public TObjetInterfacable, public virtual ITelechargeurNetBase
{
    CV_CLASSE(TTelechargeurNetBaseServeurPublie, TObjetInterfacable)
    CV_INTERFACES(TTelechargeurNetBaseServeurPublie, ITelechargeurNetBase)

    TTelechargeurNetBaseServeurPublie(const Ref<IGestionnaireTransfertFluxClient>& ATransfert, const Ref<IGestionCacheNetBase>& AGestionCacheNetBase,
                                      const QString& AIdentifiantBase, const QStringList& ANetDonneesFiltrees)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FTransfert(ATransfert), FGestionCacheNetBase(AGestionCacheNetBase),
          FIdentifiantBase(AIdentifiantBase), FNetDonneesFiltrees(ANetDonneesFiltrees)
    {
    }
    void Telecharger(const Ref<IProgression>& aProgression, Byte aGenreUtilisateur, Cardinal aIdentUtilisateur, Cardinal aIdentUtilisateurEtendu,
                     TypeProduitCalvernSystems aGenreClient, TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil,
                     QString& ATitre) override;

private:
    Ref<IGestionnaireTransfertFluxClient> FTransfert;
    Ref<IGestionCacheNetBase> FGestionCacheNetBase;
    QString FIdentifiantBase;
    QStringList FNetDonneesFiltrees;
};

class TUtilitairesTransfertBase : public TClasseNonInstanciable
{
public:
    static void RecupererBaseEtParametresUtilisateur(const Ref<IGestionnaireTransfertFluxClient>& ATransfert, const Ref<IProgression>& aProgression,
                                                     const Ref<IGestionCacheNetBase>& AGestionCacheNetBase, const QString& aIdentifiantBase,
                                                     const QStringList& aNetDonneesFiltrees, Byte aGenreUtilisateur, Cardinal aIdentUtilisateur,
                                                     Cardinal aIdentUtilisateurEtendu, TypeProduitCalvernSystems aGenreClient,
                                                     TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil);
    static void RecupererParametresUtilisateur(const Ref<IGestionnaireTransfertFluxClient>& ATransfert, const Ref<IProgression>& aProgression,
                                               Byte aGenreUtilisateur, Cardinal aIdentUtilisateur, Cardinal aIdentUtilisateurEtendu,
                                               TypeProduitCalvernSystems aGenreClient, TypeGenreBaseDemandee aGenreBaseDemandee,
                                               const QString& AIdentifiantBase, TMemoryStream*& aFluxUtil);
};
