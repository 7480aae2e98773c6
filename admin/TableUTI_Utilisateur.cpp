#include "admin/TableUTI_Utilisateur.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"

namespace {

// What a rollback gives back besides the articles.
class TInstantaneUtilisateurs : public TInstantaneXiClientServeur
{
public:
    Cardinal NumeroSuperviseur = 0;
    Cardinal NumeroInvite = 0;
    TypeEnsembleCardinal ArticlesProteges;
};

} // namespace

void TXiUtilisateur::ProtegerArticle(Cardinal ANumero)
{
    // An open transaction keeps the former state, to give it back on rollback.
    Materialiser();
    FArticlesProteges.Add(ANumero);
}

void TXiUtilisateur::SetNumeroSuperviseur(Cardinal ANumero)
{
    Materialiser();
    FNumeroSuperviseur = ANumero;
}

void TXiUtilisateur::SetNumeroInvite(Cardinal ANumero)
{
    Materialiser();
    FNumeroInvite = ANumero;
}

bool TXiUtilisateur::EssayerLireUtilisateur(Cardinal ANumero, TypeUtilisateur& AUtilisateur) const
{
    return TryLire(ANumero, AUtilisateur);
}

void TXiUtilisateur::LireUtilisateur(Cardinal ANumero, TypeUtilisateur& AUtilisateur) const
{
    AUtilisateur = Lire(ANumero);
}

bool TXiUtilisateur::EstAdminPotentiel(Cardinal ANumero) const
{
    const TypeUtilisateur* u = Contenu(ANumero);
    return u && u->AdminPotentiel;
}

bool TXiUtilisateur::EstMotDePasseTemporaire(Cardinal ANumero) const
{
    const TypeUtilisateur* u = Contenu(ANumero);
    return u && u->MDPTemporaire;
}

Cardinal TXiUtilisateur::ChercherParLogin(const TypeLoginChiffre& ALogin) const
{
    // A login never assigned designates nobody.
    if (ALogin.FValeurChiffree.isEmpty())
        return 0;
    TypeUtilisateur cle;
    cle.LoginUtilisateur = ALogin;
    const Cardinal numero = IndexLogin()->ChercherEtLire(cle);
    if (numero != 0 && ALogin.FModeComparaison != cModeComparaisonSansCasseNiAccents
        && !(!cle.LoginUtilisateur.FValeurChiffree.isEmpty() && cle.LoginUtilisateur.MemeValeurQue(ALogin)))
        return 0;
    return numero;
}

Cardinal TXiUtilisateur::ChercherParLoginEnClair(const QString& ALogin) const
{
    TypeLoginChiffre login;
    login.AffecterValeur(ALogin);
    return ChercherParLogin(login);
}

TypeLoginChiffre TXiUtilisateur::GetLogin(Cardinal ANumero) const
{
    const TypeUtilisateur* u = Contenu(ANumero);
    return u ? u->LoginUtilisateur : TypeLoginChiffre::Create(QString());
}

QString TXiUtilisateur::GetLibelleUtilisateur(Cardinal ANumero) const
{
    const TypeUtilisateur* u = Contenu(ANumero);
    if (!u)
        return QString();
    if (!u->Nom.isEmpty())
        return Trim(Format(u"%s %s %s", {u->Civilite, u->Nom, u->Prenom}));
    // A login never assigned or received damaged shows as nothing rather than raising.
    QString login;
    TryDechiffrerValeurTexte(u->LoginUtilisateur.FValeurChiffree, login);
    return login;
}

bool TXiUtilisateur::EstModifiable(Cardinal ANumero)
{
    return inherited::EstModifiable(ANumero) && !EstProtege(ANumero);
}

bool TXiUtilisateur::EstSupprimable(Cardinal ANumero)
{
    return inherited::EstSupprimable(ANumero) && !EstProtege(ANumero);
}

void TXiUtilisateur::Vider()
{
    inherited::Vider();
    FNumeroSuperviseur = 0;
    FNumeroInvite = 0;
    FArticlesProteges = TypeEnsembleCardinal();
}

TInstantaneXi* TXiUtilisateur::NouvelInstantane() const
{
    return new TInstantaneUtilisateurs;
}

void TXiUtilisateur::SauverEtat(TInstantaneXi& ADestination) const
{
    inherited::SauverEtat(ADestination);
    if (auto* i = dynamic_cast<TInstantaneUtilisateurs*>(&ADestination)) {
        i->NumeroSuperviseur = FNumeroSuperviseur;
        i->NumeroInvite = FNumeroInvite;
        i->ArticlesProteges = FArticlesProteges;
    }
}

void TXiUtilisateur::CopierEtat(const TInstantaneXi& ASource)
{
    inherited::CopierEtat(ASource);
    if (const auto* i = dynamic_cast<const TInstantaneUtilisateurs*>(&ASource)) {
        FNumeroSuperviseur = i->NumeroSuperviseur;
        FNumeroInvite = i->NumeroInvite;
        FArticlesProteges = i->ArticlesProteges;
    }
}
