#pragma once
// Typed lookups of what hangs on a base or on the process: the external-file
// service, the client transactional handler of external files, the
// business-message manager, the archiving-and-backup administration.

#include "archive/server/ServiceCP_FichierExterne.h"

#include "core/xi/BaseXi.h"

class TGestionTransactionnelFichierExterneClient;
class TGestionMessagesMetiersBase;

struct IAdminGestionArchivageSauvegarde : virtual IInterface
{
    CV_INTERFACE(IAdminGestionArchivageSauvegarde, IInterface, "{91D5CCCC-2AA8-467D-9A3E-8B303F18C172}")
};

// Raises EProxyNonRecense_GraveNePasIgnorer when the base has no such service.
Ref<IServiceFichierExterne> GetServiceFichierExterne(TBaseXi* ABase);

// Registered under the client handler's class whatever the handler's own
// class; a second registration is refused by the registry.
void EnregistrerGestionTransactionnelFichierExterneClient(TBaseXi* ABase, TObject* AGestion, bool ATenirObjet);
void DeEnregistrerGestionTransactionnelFichierExterneClient(TBaseXi* ABase, bool ALibererSiProprietaire);
// Nil when none is registered.
TObject* GetGestionTransactionnelFichierExterneClient(TBaseXi* ABase);
TGestionMessagesMetiersBase* GetGestionMessagesMetiersBase(TBaseXi* ABase);
bool TryGetAdminGestionArchivageSauvegarde(Ref<IAdminGestionArchivageSauvegarde>& AAdmin);
// The extension mask of a genre whose files are found by scanning their
// folder: ".util" for the users' files (21).
QString GetMasqueFichiersGenre(Cardinal AGenre);
