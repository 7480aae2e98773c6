#pragma once
// The users of the user base: lookups by login and by single-sign-on
// identifier, display names, and the users that may be neither changed nor
// deleted (the supervisor and the guest among them).

#include "admin/Types_BaseUtilisateurs.decl.h"

#include "core/containers/Ensembles.h"

class TXiUtilisateur : public TXiUtilisateur_Base
{
    CV_CLASSE(TXiUtilisateur, TXiUtilisateur_Base)

    explicit TXiUtilisateur(TXiO365* AO365) : TXiUtilisateur_Base(AO365) {}

    void ProtegerArticle(Cardinal ANumero);
    bool EstProtege(Cardinal ANumero) const { return FArticlesProteges.Contains(ANumero); }

    // The supervisor and the guest, set by whoever creates the initial
    // articles; 0 for none. Both travel with transactions.
    Cardinal NumeroSuperviseur() const { return FNumeroSuperviseur; }
    Cardinal NumeroInvite() const { return FNumeroInvite; }
    void SetNumeroSuperviseur(Cardinal ANumero);
    void SetNumeroInvite(Cardinal ANumero);

    // False and the empty record when the number designates no user.
    bool EssayerLireUtilisateur(Cardinal ANumero, TypeUtilisateur& AUtilisateur) const;
    // Raises EExceptionArticleInexistant when the number designates no user.
    void LireUtilisateur(Cardinal ANumero, TypeUtilisateur& AUtilisateur) const;
    bool EstAdminPotentiel(Cardinal ANumero) const;
    bool EstMotDePasseTemporaire(Cardinal ANumero) const;
    // The index finds the login ignoring case and accents; a login held in
    // another comparison mode must then also be the same value under the
    // modes of both logins. 0 when none.
    Cardinal ChercherParLogin(const TypeLoginChiffre& ALogin) const;
    Cardinal ChercherParLoginEnClair(const QString& ALogin) const;
    // The enciphered empty login when the number designates no user.
    TypeLoginChiffre GetLogin(Cardinal ANumero) const;
    // "Civilité Nom Prénom" without outer blanks, or the clear login of a
    // user without a surname; empty when the number designates no user or
    // the login does not decipher.
    QString GetLibelleUtilisateur(Cardinal ANumero) const;
    static bool EstSuperUtilisateur(const TypeUtilisateur& AUtilisateur)
    {
        return AUtilisateur.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur;
    }

    bool EstModifiable(Cardinal ANumero) override;
    bool EstSupprimable(Cardinal ANumero) override;
    // Forgets the supervisor, the guest and the protected users too.
    void Vider() override;
    void CopierEtat(const TInstantaneXi& ASource) override;

protected:
    TInstantaneXi* NouvelInstantane() const override;
    void SauverEtat(TInstantaneXi& ADestination) const override;

private:
    Cardinal FNumeroSuperviseur = 0;
    Cardinal FNumeroInvite = 0;
    TypeEnsembleCardinal FArticlesProteges;
};
