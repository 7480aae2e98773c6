#include "transport/connection/GestionParametresConnexion.h"

#include "app/core/LigneDeCommande.h"

#include "compat/rtl/Format.h"

#include <QFile>
#include <QStringDecoder>

const QString TGestionParametresConnexionClientOB::cJeuRegistre = QStringLiteral("Registre");
const QString TGestionParametresConnexionClientOB::cJeuFichier = QStringLiteral("FichierXcfg");
const QString TGestionParametresConnexionClientOB::cJeuLigneDeCommande = QStringLiteral("LigneDeCommande");

TGestionParametresConnexionClientOB::TGestionParametresConnexionClientOB(Integer ASources, const QString& ARacineRegistres,
                                                                         const Ref<IGestionMessagesEvenementsReseau>& AMessages,
                                                                         const Ref<IPersistanceParametresApplicatif>& APersistance,
                                                                         const TypeEnvironnementParametresReseau& AEnvironnement)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FJeux(new TMultiParametresReseau()), FMessages(AMessages)
{
    TParametresReseauClientOb* dernier = nullptr;
    const auto ajouter = [&](const QString& ANom, TParametresReseauClientOb* AJeu) {
        FJeux->DefinirJeuParametres(ANom, AJeu);
        FJeux->SetNomJeuCourant(ANom);
        FJeux->SetNomJeuParDefaut(ANom);
        dernier = AJeu;
    };
    if (ASources & cSourceRegistre) {
        auto* jeu = new TParametresReseauClientObRegistre(ARacineRegistres, AEnvironnement);
        jeu->Initialiser();
        jeu->Lire();
        ajouter(cJeuRegistre, jeu);
    }
    if (ASources & cSourceFichier) {
        auto* jeu = new TParametresReseauClientObFichierXcfg(APersistance, AEnvironnement);
        jeu->Initialiser();
        jeu->Lire();
        ajouter(cJeuFichier, jeu);
    }
    // The command line starts from the set read last.
    if ((ASources & cSourceLigneDeCommande) && dernier) {
        auto* jeu = new TParametresReseauClientObLigneDeCommande(AEnvironnement);
        jeu->CopierDepuis(*dernier);
        jeu->Lire();
        FJeux->DefinirJeuParametres(cJeuLigneDeCommande, jeu);
        if (jeu->PrmCnxPresent)
            FJeux->SetNomJeuCourant(cJeuLigneDeCommande);
    }
    AppliquerPreconfiguration();
}

TGestionParametresConnexionClientOB::~TGestionParametresConnexionClientOB()
{
    delete FJeux;
}

bool TGestionParametresConnexionClientOB::VerifierParametresCourants()
{
    if (FJeux->Verifier())
        return true;
    if (FMessages)
        FMessages->AjouterMessage(0, RS_GestionParametresConnexion::SConnexionImpossible,
                                  RS_GestionParametresConnexion::SParametresErrones);
    return false;
}

TParametresReseauClientOb* TGestionParametresConnexionClientOB::GetParametresCourants()
{
    return dynamic_cast<TParametresReseauClientOb*>(FJeux->Courants());
}

TParametresReseauClientOb* TGestionParametresConnexionClientOB::GetParametresParDefaut()
{
    return dynamic_cast<TParametresReseauClientOb*>(FJeux->ParDefaut());
}

void TGestionParametresConnexionClientOB::AppliquerPreconfiguration()
{
    QString nom;
    if (!TLigneDeCommande::ValeurParam(QStringLiteral("Preconfiguration"), nom) || nom.isEmpty() || !QFile::exists(nom))
        return;
    QByteArray octets;
    {
        QFile f(nom);
        if (f.open(QIODevice::ReadOnly))
            octets = f.readAll();
    }
    // Read once: the file goes whatever its content.
    QFile::remove(nom);

    const auto encodage = QStringConverter::encodingForData(octets);
    QStringDecoder decodeur(encodage.value_or(QStringConverter::Utf8), QStringDecoder::Flag::Stateless);
    QString texte = decodeur.decode(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    texte.replace(QStringLiteral("\n\r"), QStringLiteral("\r"));
    texte.replace(u'\n', u'\r');

    for (const QString& ligne : texte.split(u'\r')) {
        const QStringList parties = ligne.split(u'=');
        if (parties.size() != 2 || parties.at(0) != QLatin1String("Controleur"))
            continue;
        const QStringList valeur = parties.at(1).split(u':');
        if (valeur.size() < 2) {
            FRefusPreconfiguration = Format(RS_GestionParametresConnexion::SMauvaisFormat.Texte(), {Integer(valeur.size())});
            return;
        }
        TParametresReseauClientOb* courants = GetParametresCourants();
        if (!courants)
            return;
        courants->ParametresConnexionAuControleur()->SetPortTcpServeur(valeur.at(1));
        courants->ParametresConnexionAuControleur()->SetAdresseIpServeur(valeur.at(0));
        courants->ModeConnexion = TypeModeConnexion::MC_Controleur;
        courants->Ecrire();
        return;
    }
}
