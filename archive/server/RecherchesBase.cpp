#include "archive/server/RecherchesBase.h"

#include "archive/server/GestionMessagesMetiersBase.h"
#include "archive/server/GestionTransactionnelFichierExterne.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/rtl/Format.h"

Ref<IServiceFichierExterne> GetServiceFichierExterne(TBaseXi* ABase)
{
    return ABase->GetInterface<IServiceFichierExterne>();
}

void EnregistrerGestionTransactionnelFichierExterneClient(TBaseXi* ABase, TObject* AGestion, bool ATenirObjet)
{
    ABase->EnregistrerObjet(ClasseDe<TGestionTransactionnelFichierExterneClient>(), AGestion, ATenirObjet);
}

void DeEnregistrerGestionTransactionnelFichierExterneClient(TBaseXi* ABase, bool ALibererSiProprietaire)
{
    ABase->DeEnregistrerObjet(ClasseDe<TGestionTransactionnelFichierExterneClient>(), ALibererSiProprietaire);
}

TObject* GetGestionTransactionnelFichierExterneClient(TBaseXi* ABase)
{
    return ABase->GetObjetParClasse<TGestionTransactionnelFichierExterneClient>();
}

TGestionMessagesMetiersBase* GetGestionMessagesMetiersBase(TBaseXi* ABase)
{
    return ABase->GetObjetParClasse<TGestionMessagesMetiersBase>();
}

bool TryGetAdminGestionArchivageSauvegarde(Ref<IAdminGestionArchivageSauvegarde>& AAdmin)
{
    return TSingletonDictionnaireExtensions::TryGet(AAdmin);
}

QString GetMasqueFichiersGenre(Cardinal AGenre)
{
    if (AGenre == 21)
        return Format(QStringLiteral(".%s"), {QStringLiteral("util")});
    return {};
}
