#include "transport/session/OrdresMessages.h"

#include "transport/invocation/InvocateursMultiples.h"
#include "transport/invocation/ProxiesServices.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/win/Temps.h"

namespace {

TFournisseurEmetteur& FournisseurEmetteur()
{
    static TFournisseurEmetteur f;
    return f;
}

TAccesInfosO365& AccesInfosO365()
{
    static TAccesInfosO365 a;
    return a;
}

bool LireBooleen(IFormatter* AFormateur)
{
    TBooleenOctet b;
    AFormateur->LireBooleen(b);
    return bool(b);
}

void EcrireUtilisateur(IFormatter* AFormateur, const TypeUtilisateurEtendu& AUtilisateur)
{
    AFormateur->EcrireByte(AUtilisateur.Genre);
    AFormateur->EcrireCardinal(AUtilisateur.Ident);
    AFormateur->EcrireString(AUtilisateur.Nom);
}

void LireUtilisateur(IFormatter* AFormateur, TypeUtilisateurEtendu& AUtilisateur)
{
    AFormateur->LireByte(AUtilisateur.Genre);
    AFormateur->LireCardinal(AUtilisateur.Ident);
    AFormateur->LireString(AUtilisateur.Nom);
}

} // namespace

void DefinirFournisseurEmetteur(TFournisseurEmetteur AFournisseur)
{
    FournisseurEmetteur() = std::move(AFournisseur);
}

void DefinirAccesInfosO365(TAccesInfosO365 AAcces)
{
    AccesInfosO365() = std::move(AAcces);
}

// Messages ---------------------------------------------------------------------

void TMessageInterne::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(Titre);
    AFormateur->EcrireString(Texte);
    AFormateur->EcrireByte(Valeur1);
    AFormateur->EcrireByte(Valeur2);
    AFormateur->EcrireString(Chaine1);
    AFormateur->EcrireString(Chaine2);
}

void TMessageInterne::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(Titre);
    AFormateur->LireString(Texte);
    AFormateur->LireByte(Valeur1);
    AFormateur->LireByte(Valeur2);
    AFormateur->LireString(Chaine1);
    AFormateur->LireString(Chaine2);
}

TCommandeEnvoiMessage::TCommandeEnvoiMessage(Byte AGenre, const TypeUtilisateurEtendu& ADestinataire, const QString& AMessage,
                                             Integer AValeur)
    : Genre(AGenre), Destinataire(ADestinataire), Date(Maintenant()), Message(AMessage), Valeur(AValeur)
{
    if (FournisseurEmetteur())
        FournisseurEmetteur()(Emetteur.Genre, Emetteur.Ident);
}

void TCommandeEnvoiMessage::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IMessagerieInterne> messagerie;
    if (TSingletonDictionnaireExtensions::TryGet(messagerie))
        messagerie->RecevoirMessage(Genre, Emetteur, Destinataire, Date, Message, Valeur);
}

void TCommandeEnvoiMessage::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireWord(Word(Genre));
    EcrireUtilisateur(AFormateur, Emetteur);
    EcrireUtilisateur(AFormateur, Destinataire);
    AFormateur->EcrireDateTime(Date);
    AFormateur->EcrireString(Message);
    AFormateur->EcrireLongInt(Valeur);
}

void TCommandeEnvoiMessage::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Word genre = 0;
    AFormateur->LireWord(genre);
    Genre = Byte(genre & 0xFF);
    LireUtilisateur(AFormateur, Emetteur);
    LireUtilisateur(AFormateur, Destinataire);
    AFormateur->LireDateTime(Date);
    AFormateur->LireString(Message);
    AFormateur->LireLongInt(Valeur);
}

TCommandeEnvoyerMessage::~TCommandeEnvoyerMessage()
{
    delete Message;
}

void TCommandeEnvoyerMessage::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    const Ref<IServiceMessagerieInterne> service = TSingletonDictionnaireExtensions::Get<IServiceMessagerieInterne>();
    service->AfficherMessage(Message);
}

void TCommandeEnvoyerMessage::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireObjet(Message, AFormat);
}

void TCommandeEnvoyerMessage::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    // The message, and nothing else, may be rebuilt here.
    const Ref<IContexteSerialisation> contexte = AFormateur->GetContexte();
    AFormateur->SetContexte(NouveauRef<IContexteSerialisation, TContexteSerialisationFiltre>(
        contexte, QList<TClass>{TMessageInterne::Classe()}));
    TObject* objet = nullptr;
    try {
        objet = AFormateur->LireObjet(AFormat);
    } catch (...) {
        AFormateur->SetContexte(contexte);
        throw;
    }
    AFormateur->SetContexte(contexte);
    auto* message = dynamic_cast<TMessageInterne*>(objet);
    if (!message) {
        delete objet;
        throw EInvalidCast();
    }
    delete Message;
    Message = message;
}

// Notices -------------------------------------------------------------------------

void TCommandeDeconnexionClient::Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange)
{
    if (ACible && ACible->GetGestionnaireEvenements())
        ACible->GetGestionnaireEvenements()->GetInvocateur<TSurDeconnexionClientOrdonnee>()->Invocateur()(
            AInfosEchange.IdentConnexion, AInfosEchange.IdentConnexion, Mode, Maintenant());
}

void TCommandeDeconnexionClient::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireByte(Mode);
}

void TCommandeDeconnexionClient::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireByte(Mode);
}

void TCommandeChangementsInfosO365::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    if (!AccesInfosO365())
        return;
    if (const auto stocker = AccesInfosO365()())
        stocker(Infos);
}

void TCommandeChangementsInfosO365::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireBooleen(Infos.Actif);
    AFormateur->EcrireString(Infos.NomDomaine);
    AFormateur->EcrireBooleen(Infos.ModeFedere);
    AFormateur->EcrireString(Infos.UrlSTS);
    AFormateur->EcrireString(Infos.TenantId);
    AFormateur->EcrireString(Infos.ClientId);
    AFormateur->EcrireBooleen(Infos.ConsentOAuth);
    AFormateur->EcrireString(Infos.RedirectUriOAuth);
    AFormateur->EcrireString(Infos.AuthorizeEPOAuth);
}

void TCommandeChangementsInfosO365::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Infos.Actif = LireBooleen(AFormateur);
    AFormateur->LireString(Infos.NomDomaine);
    Infos.ModeFedere = LireBooleen(AFormateur);
    AFormateur->LireString(Infos.UrlSTS);
    AFormateur->LireString(Infos.TenantId);
    AFormateur->LireString(Infos.ClientId);
    Infos.ConsentOAuth = LireBooleen(AFormateur);
    AFormateur->LireString(Infos.RedirectUriOAuth);
    AFormateur->LireString(Infos.AuthorizeEPOAuth);
}

void TCommandeTransfererLogHier::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IListeFournisseurLogStatistiques> liste;
    if (TSingletonDictionnaireExtensions::TryGet(liste))
        liste->TransfererLogHier(Parametre);
}

void TCommandeTransfererLogHier::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(Parametre);
}

void TCommandeTransfererLogHier::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(Parametre);
}

void InitialiserUnite_OrdresMessages()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TMessageInterne>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeEnvoiMessage>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeEnvoyerMessage>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeDeconnexionClient>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeChangementsInfosO365>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeTransfererLogHier>();
}
