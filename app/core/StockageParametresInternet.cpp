#include "app/core/StockageParametresInternet.h"

#include "app/core/PersistanceParametres.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/rtl/Exceptions.h"
#include "compat/win/Registre.h"
#include "compat/win/VCLRegis.h"

namespace {

const QString cCleSmtp = QStringLiteral("Software\\Calvern Systems\\Parametres SMTP");
const QString cSection = QStringLiteral("ParametresSMTP");

Ref<IDossierSpecial> Dossiers(const Ref<IDossierSpecial>& ADossiers)
{
    if (ADossiers)
        return ADossiers;
    Ref<IDossierSpecial> d;
    TSingletonDictionnaireExtensions::TryGet(d);
    return d;
}

Ref<IPersistanceParametresApplicatif> ConfigCommune(const Ref<IDossierSpecial>& ADossiers)
{
    const QString dossier = ADossiers->DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_Societe, cDossierCreer,
                                                      QStringLiteral("Commun"));
    return NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(dossier + QStringLiteral("Config.xcfg"),
                                                                                        nullptr, TypeNiveauDossierSpecial::NDS_Societe);
}

TNoeudXml Enfant(const TNoeudXml& AParent, const QString& ANom)
{
    for (TNoeudXml n = AParent.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.NodeName() == ANom)
            return n;
    return {};
}

Cardinal Nombre(const QString& ATexte)
{
    bool ok = false;
    const qulonglong n = ATexte.trimmed().toULongLong(&ok);
    if (!ok || n > 0xFFFFFFFFull)
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(ATexte));
    return Cardinal(n);
}

// The credentials kept in the user's own settings.
void LireIdentifiants(TRegistry& ARegistre, TypeParametresSmtp& AParametres, bool& ATrouves)
{
    ATrouves = true;
    if (ARegistre.ValueExists(QStringLiteral("IdentifiantChiffre")))
        AParametres.Identifiant = TypeLoginChiffre::CreateHexa(ARegistre.ReadString(QStringLiteral("IdentifiantChiffre")));
    else {
        ATrouves = false;
        AParametres.Identifiant = TypeLoginChiffre::Create(
            ARegistre.ValueExists(QStringLiteral("Identifiant")) ? ARegistre.ReadString(QStringLiteral("Identifiant")) : QString());
    }
    if (ARegistre.ValueExists(QStringLiteral("MotDePasseChiffre")))
        AParametres.MotDePasse = TypeMotDePasseChiffre::CreateHexa(ARegistre.ReadString(QStringLiteral("MotDePasseChiffre")));
    else {
        // The older scrambling of the password is not read back: the user
        // types it again.
        ATrouves = false;
        AParametres.MotDePasse = TypeMotDePasseChiffre::Create(QString());
    }
}

bool LireFichierCommun(const Ref<IDossierSpecial>& ADossiers, TypeParametresSmtp& AParametres)
{
    if (!ADossiers)
        return false;
    try {
        const Ref<IPersistanceParametresApplicatif> config = ConfigCommune(ADossiers);
        TNoeudXml section;
        bool recuperateur = false;
        Integer version = 0;
        if (!config->TrouverSection(cSection, section, recuperateur, version))
            return false;
        TypeParametresSmtp p;
        const auto texte = [&](const char* ANom, QString& AValeur) {
            if (const TNoeudXml e = Enfant(section, QString::fromLatin1(ANom)))
                AValeur = e.Text();
        };
        const auto booleen = [&](const char* ANom, bool& AValeur) {
            if (const TNoeudXml e = Enfant(section, QString::fromLatin1(ANom)))
                AValeur = e.Text() == QLatin1String("true");
        };
        texte("NomServeur", p.NomServeur);
        if (const TNoeudXml e = Enfant(section, QStringLiteral("PortIpServeur"))) {
            const Cardinal port = Nombre(e.Text());
            if (port > 0xFFFF)
                throw EConvertError(QStringLiteral("port"));
            p.PortTcpServeur = Word(port);
        }
        texte("NomExpediteur", p.NomExpediteur);
        texte("AdresseExpediteur", p.AdresseExpediteur);
        texte("AdresseReponse", p.AdresseReponse);
        booleen("ConserverUneCopie", p.ConserverUneCopie);
        texte("AdresseDesCopies", p.AdresseDesCopies);
        booleen("TousEnCopieCachee", p.TousEnCopieCachee);
        booleen("AvecAuthentification", p.AvecAuthentification);
        booleen("TLSImplicite", p.TLSImplicite);
        booleen("IgnorerStartTls", p.IgnorerStartTls);
        if (const TNoeudXml e = Enfant(section, QStringLiteral("TimeOut")))
            p.TimeOut = Nombre(e.Text());
        booleen("ResetAChaqueEnvoi", p.ResetAChaqueEnvoi);
        // Credentials: an older shared file may hold them; otherwise the
        // user's own settings.
        const TNoeudXml login = Enfant(section, QStringLiteral("IdentifiantChiffre"));
        const TNoeudXml motDePasse = Enfant(section, QStringLiteral("MotDePasseChiffre"));
        p.Identifiant = TypeLoginChiffre::Create(QString());
        p.MotDePasse = TypeMotDePasseChiffre::Create(QString());
        TRegistry registre;
        const bool utilisateur = registre.OpenKeyReadOnly(cCleSmtp);
        if (login)
            p.Identifiant = TypeLoginChiffre::CreateHexa(login.Text());
        else if (utilisateur && registre.ValueExists(QStringLiteral("IdentifiantChiffre")))
            p.Identifiant = TypeLoginChiffre::CreateHexa(registre.ReadString(QStringLiteral("IdentifiantChiffre")));
        if (motDePasse)
            p.MotDePasse = TypeMotDePasseChiffre::CreateHexa(motDePasse.Text());
        else if (utilisateur && registre.ValueExists(QStringLiteral("MotDePasseChiffre")))
            p.MotDePasse = TypeMotDePasseChiffre::CreateHexa(registre.ReadString(QStringLiteral("MotDePasseChiffre")));
        p.Confirmes = true;
        AParametres = p;
        return true;
    } catch (...) {
        return false;
    }
}

bool LireRegistre(TypeParametresSmtp& AParametres)
{
    try {
        TRegistry r;
        if (!r.OpenKeyReadOnly(cCleSmtp))
            return false;
        TypeParametresSmtp p;
        p.Confirmes = true;
        const auto texte = [&](const char* ANom) {
            const QString n = QString::fromLatin1(ANom);
            return r.ValueExists(n) ? r.ReadString(n) : QString();
        };
        const auto entier = [&](const char* ANom, Integer ADefaut) {
            const QString n = QString::fromLatin1(ANom);
            return r.ValueExists(n) ? r.ReadInteger(n) : ADefaut;
        };
        p.NomServeur = texte("NomServeur");
        p.PortTcpServeur = Word(entier("PortIpServeur", p.PortTcpServeur));
        p.NomExpediteur = texte("NomExpediteur");
        p.AdresseExpediteur = texte("AdresseExpediteur");
        p.AdresseReponse = texte("AdresseReponse");
        p.AvecAuthentification = entier("AvecAuthentification", 0) != 0;
        p.ConserverUneCopie = entier("ConserverUneCopie", p.ConserverUneCopie) != 0;
        p.AdresseDesCopies = texte("AdresseDesCopies");
        p.TousEnCopieCachee = entier("TousEnCopieCachee", p.TousEnCopieCachee) != 0;
        p.TLSImplicite = entier("TLSImplicite", p.TLSImplicite) != 0;
        p.IgnorerStartTls = entier("IgnorerStartTls", p.IgnorerStartTls) != 0;
        p.TimeOut = Cardinal(entier("TimeOut", Integer(p.TimeOut)));
        p.ResetAChaqueEnvoi = entier("ResetAChaqueEnvoi", p.ResetAChaqueEnvoi) != 0;
        bool trouves = false;
        LireIdentifiants(r, p, trouves);
        if (!trouves)
            p.Confirmes = false;
        AParametres = p;
        return true;
    } catch (...) {
        return false;
    }
}

void EcrireIdentifiants(VCLRegis::TRegistre& ARegistre, const TypeParametresSmtp& AParametres)
{
    ARegistre.EcrireChaineUtilisateur(QStringLiteral("IdentifiantChiffre"), AParametres.Identifiant.GetValeurHexa());
    ARegistre.EcrireChaineUtilisateur(QStringLiteral("MotDePasseChiffre"), AParametres.MotDePasse.GetValeurHexa());
}

void EcrireRegistre(const TypeParametresSmtp& P)
{
    VCLRegis::TRegistre r;
    r.Racine = cCleSmtp;
    r.EcrireChaineUtilisateur(QStringLiteral("NomServeur"), P.NomServeur);
    r.EcrireEntierUtilisateur(QStringLiteral("PortIpServeur"), P.PortTcpServeur);
    r.EcrireChaineUtilisateur(QStringLiteral("NomExpediteur"), P.NomExpediteur);
    r.EcrireChaineUtilisateur(QStringLiteral("AdresseExpediteur"), P.AdresseExpediteur);
    r.EcrireChaineUtilisateur(QStringLiteral("AdresseReponse"), P.AdresseReponse);
    r.EcrireEntierUtilisateur(QStringLiteral("ConserverUneCopie"), P.ConserverUneCopie);
    r.EcrireChaineUtilisateur(QStringLiteral("AdresseDesCopies"), P.AdresseDesCopies);
    r.EcrireEntierUtilisateur(QStringLiteral("TousEnCopieCachee"), P.TousEnCopieCachee);
    r.EcrireEntierUtilisateur(QStringLiteral("AvecAuthentification"), P.AvecAuthentification);
    EcrireIdentifiants(r, P);
    r.EcrireEntierUtilisateur(QStringLiteral("TLSImplicite"), P.TLSImplicite);
    r.EcrireEntierUtilisateur(QStringLiteral("IgnorerStartTls"), P.IgnorerStartTls);
    r.EcrireEntierUtilisateur(QStringLiteral("TimeOut"), Integer(P.TimeOut));
}

void EcrireFichierCommun(const Ref<IDossierSpecial>& ADossiers, const TypeParametresSmtp& P)
{
    const Ref<IPersistanceParametresApplicatif> config = ConfigCommune(ADossiers);
    const TNoeudXml section = config->SectionPourEcriture(cSection, 1, true);
    const TDocumentXml d = config->Document();
    const auto ecrire = [&](const char* ANom, const QString& ATexte) {
        section.AppendChild(d.CreateElement(QString::fromLatin1(ANom))).SetText(ATexte);
    };
    const auto booleen = [](bool AValeur) { return AValeur ? QStringLiteral("true") : QStringLiteral("false"); };
    ecrire("NomServeur", P.NomServeur);
    ecrire("PortIpServeur", QString::number(P.PortTcpServeur));
    ecrire("NomExpediteur", P.NomExpediteur);
    ecrire("AdresseExpediteur", P.AdresseExpediteur);
    ecrire("AdresseReponse", P.AdresseReponse);
    ecrire("ConserverUneCopie", booleen(P.ConserverUneCopie));
    ecrire("AdresseDesCopies", P.AdresseDesCopies);
    ecrire("TousEnCopieCachee", booleen(P.TousEnCopieCachee));
    ecrire("AvecAuthentification", booleen(P.AvecAuthentification));
    ecrire("TLSImplicite", booleen(P.TLSImplicite));
    ecrire("IgnorerStartTls", booleen(P.IgnorerStartTls));
    ecrire("TimeOut", QString::number(P.TimeOut));
    if (!config->Enregistrer())
        throw Exception(RS_StockageParametresInternet::SErreurEcritureSmtp,
                        {ADossiers->DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_Societe, 0)});
    // The credentials stay with the user.
    VCLRegis::TRegistre r;
    r.Racine = cCleSmtp;
    EcrireIdentifiants(r, P);
}

} // namespace

bool TypeParametresSmtp::SontIncomplets() const
{
    if (!Confirmes || NomServeur.isEmpty() || PortTcpServeur == 0 || NomExpediteur.isEmpty() || AdresseExpediteur.isEmpty())
        return true;
    if (ConserverUneCopie && AdresseDesCopies.isEmpty())
        return true;
    if (!AvecAuthentification)
        return false;
    try {
        return Identifiant.GetValeur().isEmpty() || MotDePasse.GetValeur().isEmpty();
    } catch (...) {
        return true;
    }
}

bool& TStockageParametresInternet::StockageDansRegistre()
{
    static bool valeur = false;
    return valeur;
}

TypeParametresSmtp TStockageParametresInternet::LireParametresSmtp(const Ref<IDossierSpecial>& ADossiers)
{
    const Ref<IDossierSpecial> dossiers = Dossiers(ADossiers);
    TypeParametresSmtp p;
    p.Identifiant = TypeLoginChiffre::Create(QString());
    p.MotDePasse = TypeMotDePasseChiffre::Create(QString());
    if (!StockageDansRegistre() && LireFichierCommun(dossiers, p)) {
        p.ProtectionEnvoiHorsCalvernSystems = TypeProtectionEnvoiEmailsHorsCalvernSystems::peeCasParCas;
        return p;
    }
    if (LireRegistre(p) && p.Confirmes && !StockageDansRegistre() && dossiers) {
        try {
            EcrireParametresSmtp(p, dossiers);
        } catch (...) {
            // The parameters were read; keeping a copy is best effort.
        }
    }
    p.ProtectionEnvoiHorsCalvernSystems = TypeProtectionEnvoiEmailsHorsCalvernSystems::peeCasParCas;
    return p;
}

void TStockageParametresInternet::EcrireParametresSmtp(const TypeParametresSmtp& AParametres, const Ref<IDossierSpecial>& ADossiers)
{
    if (StockageDansRegistre()) {
        EcrireRegistre(AParametres);
        return;
    }
    const Ref<IDossierSpecial> dossiers = Dossiers(ADossiers);
    if (!dossiers)
        throw Exception(RS_StockageParametresInternet::SErreurEcritureSmtp, {QString()});
    EcrireFichierCommun(dossiers, AParametres);
}
