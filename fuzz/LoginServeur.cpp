// The login as a peer drives it: the login orders a server or a client
// receives, and the stand-in server's identification and authentication
// fed with any mask and answer. The first byte chooses (bit 0: an order,
// else an exchange). An order that reads writes again and reads back the
// same bytes; an exchange always answers a challenge of one size, and a
// session key only with LoginOk.

#include "fuzz/Support.h"

#include "server/login/ServiceLoginServeur.h"

#include <stdexcept>

void InitialiserModule_server_login();

namespace fuzz_login {

// Bytes counting up: the server's draws are the same on every run.
class TAleatoireFixe : public TObjetInterfacable, public virtual ISourceAleatoire
{
    CV_CLASSE(TAleatoireFixe, TObjetInterfacable)
    CV_INTERFACES(TAleatoireFixe, ISourceAleatoire)

    TAleatoireFixe() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void Remplir(void* ADestination, qsizetype ATaille) override
    {
        auto* o = static_cast<Byte*>(ADestination);
        for (qsizetype i = 0; i < ATaille; ++i)
            o[i] = FSuivant++;
    }
    Cardinal Tirer(Cardinal ANombre) override { return ANombre ? FSuivant++ % ANombre : 0; }

private:
    Byte FSuivant = 1;
};

class TBase : public TObjetInterfacable, public virtual IBaseUtilisateursServeurLogin
{
    CV_CLASSE(TBase, TObjetInterfacable)
    CV_INTERFACES(TBase, IBaseUtilisateursServeurLogin)

    TBase() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    QList<Cardinal> Utilisateurs() override { return {1, 2}; }
    bool LireUtilisateur(Cardinal AIdent, TypeUtilisateurServeurLogin& AUtilisateur) override
    {
        if (AIdent != 1 && AIdent != 2)
            return false;
        AUtilisateur.Ident = AIdent;
        AUtilisateur.Login = Login(AIdent);
        AUtilisateur.MotDePasse = TypeMotDePasseChiffre::Create(QStringLiteral("secret"));
        return true;
    }
    TypeNiveauServeurLogin Niveau(Cardinal) override { return {false, true, TypeGenreAutorisation::GA_Modif}; }
    bool ModeLoginAutorise(TypeModeDeLogin) override { return true; }
    QByteArray OctetsBase() override { return {}; }

    static TypeLoginChiffre Login(Cardinal AIdent)
    {
        return TypeLoginChiffre::Create(AIdent == 1 ? QStringLiteral("dupont") : QStringLiteral("hélène"));
    }
};

const qsizetype cTailleMasque = 72;

void Echanger(const QByteArray& AOctets)
{
    TListeProxiesServicesInvocables* liste = Nouveau<TListeProxiesServicesInvocables>();
    {
        TServiceLoginServeur* service = Nouveau<TServiceLoginServeur>(liste, NouveauRef<IBaseUtilisateursServeurLogin, TBase>(), nullptr,
                                                                      NouveauRef<ISourceAleatoire, TAleatoireFixe>());
        const Ref<IServiceLoginCalvern> tenu(service);
        Byte genre = 0;
        Cardinal id = 0;
        Cardinal etendu = 0;
        Cardinal mode = 0;
        QByteArray challenge;
        service->DemanderIdentification(1, TypeModeDeLogin::ML_ModeAdministratif, TypeMethodeDeLogin::ML_Standard, QString(),
                                        AOctets.left(cTailleMasque), Sortie(genre), Sortie(id), Sortie(etendu), Sortie(mode),
                                        Sortie(challenge));
        if (!challenge.isEmpty() && challenge.size() != 72)
            throw std::logic_error("challenge of another size");
        QByteArray reponse = AOctets.mid(cTailleMasque);
        QByteArray cle;
        const TypeResultatReponseLogin r = service->DemanderAuthentification(1, reponse, Sortie(cle));
        if (!cle.isEmpty() != EstLoginOk(r))
            throw std::logic_error("a session key without LoginOk");
    }
    Liberer(liste);
}

void LireOrdre(const QByteArray& AOctets)
{
    Ref<IOrdreReseau> ordre;
    try {
        ordre = OrdresSerialises::Lire(AOctets);
    } catch (const Exception&) {
        return;
    }
    auto* o = dynamic_cast<TOrdreReseau*>(ObjetDe(ordre.Get()));
    if (!o)
        throw std::logic_error("an order of no order class");
    const bool login = dynamic_cast<TSignalerReponseIdentificationClient*>(o) || dynamic_cast<TSignalerReponseLoginClient*>(o) ||
        dynamic_cast<TSignalerClientDelogue*>(o) || dynamic_cast<TSignalerReconnexion*>(o) ||
        dynamic_cast<TSignalerEnvoisChiffres*>(o);
    if (!login)
        return;
    const QByteArray ecrit = OrdresSerialises::Ecrire(o);
    const Ref<IOrdreReseau> relu = OrdresSerialises::Lire(ecrit);
    if (OrdresSerialises::Ecrire(dynamic_cast<TOrdreReseau*>(ObjetDe(relu.Get()))) != ecrit)
        throw std::logic_error("an order that does not read back");
}

void EcrireGraines()
{
    InitialiserModule_server_login();
    auto* identification = Nouveau<TSignalerReponseIdentificationClient>();
    const Ref<IOrdreReseau> t1(identification);
    identification->IdentConnexion = 3;
    identification->Texte = QStringLiteral("Dupont");
    auto* login = Nouveau<TSignalerReponseLoginClient>();
    const Ref<IOrdreReseau> t2(login);
    login->IdInterlocuteurSource = TGUID::FromString(QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
    login->Jeton = 77;
    auto* authentification = Nouveau<TSignalerReponseAuthentificationClient>();
    const Ref<IOrdreReseau> t3(authentification);
    authentification->CleSession = QStringLiteral("k");
    fuzz::Graine(QStringLiteral("identification"), QByteArray(1, '\x01') + OrdresSerialises::Ecrire(identification));
    fuzz::Graine(QStringLiteral("authentification"), QByteArray(1, '\x01') + OrdresSerialises::Ecrire(authentification));
    fuzz::Graine(QStringLiteral("login"), QByteArray(1, '\x01') + OrdresSerialises::Ecrire(login));

    // A mask under the first user's login key and an answer of the right
    // form under a wrong password.
    const Ref<ISourceAleatoire> aleatoire = NouveauRef<ISourceAleatoire, TAleatoireFixe>();
    TChiffreurClientServeur chiffreurLogin(TBase::Login(1));
    const QByteArray masque = Challenge::Chiffrer(chiffreurLogin, Challenge::EnOctets(Challenge::ConstruireMasque(*aleatoire)));
    TChiffreurClientServeur chiffreur(TBase::Login(1), TypeMotDePasseChiffre::Create(QStringLiteral("faux")));
    const QByteArray reponse = Challenge::Chiffrer(chiffreur, QByteArray(48, '\x07'));
    fuzz::Graine(QStringLiteral("echange"), QByteArray(1, '\x00') + masque + reponse);
}

} // namespace fuzz_login

using namespace fuzz_login;

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    InitialiserModule_server_login();
    const QByteArray octets = fuzz::Octets(AData, ATaille);
    if (octets.isEmpty())
        return 0;
    try {
        if (octets[0] & 1)
            LireOrdre(octets.mid(1));
        else
            Echanger(octets.mid(1));
    } catch (const Exception&) {
    }
    return 0;
}
