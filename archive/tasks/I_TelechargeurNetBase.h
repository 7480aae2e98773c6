#pragma once
// The sources of the bytes of a base the client opens: the base published
// by the server, an archive or a backup kept by the server, a file of the
// client's machine.

#include "transport/client/PatienceInterlocuteur.h"

#include "core/object/ObjetInterfacable.h"
#include "core/serialization/TypesApplication.h"

#include "compat/rtl/Classes.h"

#include <QString>

struct ITelechargeurNetBase : virtual IInterface
{
    CV_INTERFACE(ITelechargeurNetBase, IInterface, "{4F310230-3ED1-4CA8-B6CC-03D84D82C255}")
    // The streams (positioned at 0, or nil) belong to the caller; every
    // result is cleared first.
    virtual void Telecharger(const Ref<IProgression>& aProgression, Byte aGenreUtilisateur, Cardinal aIdentUtilisateur,
                             Cardinal aIdentUtilisateurEtendu, TypeProduitCalvernSystems aGenreClient, TMemoryStream*& aFluxBase,
                             QString& ANomBase, TMemoryStream*& aFluxUtil, QString& ATitre) = 0;
};

struct ITelechargeurNetBaseArchivee : virtual ITelechargeurNetBase
{
    CV_INTERFACE(ITelechargeurNetBaseArchivee, ITelechargeurNetBase, "{53A8736D-DBDB-44F3-8F38-41B6ACD2F81E}")
    // The archive or backup file name on the server.
    virtual QString GetCheminArchive() = 0;
};
