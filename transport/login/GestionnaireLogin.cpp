#include "transport/login/GestionnaireLogin.h"

#include "core/object/DictionnaireExtensions.h"

TManagerGestionnairesLoginClient::TManagerGestionnairesLoginClient()
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FEvenements(Nouveau<TGestionnaireInvocateursMultiples>())
{
}

TManagerGestionnairesLoginClient::~TManagerGestionnairesLoginClient()
{
    FCourant = nullptr;
    for (auto& entree : FGestionnaires)
        entree.second->SetGestionnaireEvenements(nullptr);
    FGestionnaires.clear();
    Liberer(FEvenements);
}

void TManagerGestionnairesLoginClient::AjouterGestionnaire(const TGUID& AGUID, const Ref<IGestionnaireLoginClient>& AGestionnaire)
{
    for (const auto& entree : FGestionnaires)
        if (entree.first == AGUID)
            throw ELoginClient(RS_ManagerGestionnairesLogin::SGestionnaireEnDouble, {AGUID.ToString()});
    FGestionnaires.append({AGUID, AGestionnaire});
    AGestionnaire->SetGestionnaireEvenements(FEvenements);
}

TypeResultatReponseLogin TManagerGestionnairesLoginClient::Loguer(const Ref<IInfosLogin>& AInfos)
{
    for (const auto& entree : FGestionnaires) {
        void* interface = nullptr;
        if (AInfos && AInfos->QueryInterface(entree.first, &interface) == S_OK) {
            // The reference the query gave is handed back at once, through
            // the object's one count (the pointer is of an unknown type).
            AInfos->_Release();
            FCourant = entree.second;
            return FCourant->Loguer(AInfos);
        }
    }
    throw ELoginClient(RS_ManagerGestionnairesLogin::SPasDeGestionnaire,
                       {AInfos ? ObjetDe(AInfos.Get())->ClassName() : QStringLiteral("nil")});
}

Ref<IGestionnaireLoginClient> TManagerGestionnairesLoginClient::Courant() const
{
    if (!FCourant)
        throw ELoginClient(RS_ManagerGestionnairesLogin::SAucunLoginEnCours);
    return FCourant;
}

TypeResultatReponseLogin TManagerGestionnairesLoginClient::Reloguer(bool ADemandeServeur)
{
    return Courant()->Reloguer(ADemandeServeur);
}

void TManagerGestionnairesLoginClient::Deloguer()
{
    Courant()->Deloguer();
}

TypeResultatReponseLogin TManagerGestionnairesLoginClient::ChangerDeLogin(const Ref<IInfosLogin>& AInfos)
{
    return Courant()->ChangerDeLogin(AInfos);
}

void TManagerGestionnairesLoginClient::MemoriserInfosLoginService(const QString& AIdentService, const TypeLoginChiffre& ALogin,
                                                                  const TypeMotDePasseChiffre& AMotDePasse)
{
    Courant()->MemoriserInfosLoginService(AIdentService, ALogin, AMotDePasse);
}

TGestionnaireInvocateursMultiples* EvenementsLoginRecenses()
{
    Ref<IManagerGestionnairesLoginClient> registre;
    if (!TSingletonDictionnaireExtensions::TryGet(registre))
        return nullptr;
    return registre->GetEvenements();
}
