#pragma once
// The ".profils" file of the user base: its format (signature 341), the
// list that reads and writes that format alone, and the file object whose
// settings section holds the password-entry settings. A file written by
// another product than those the base accepts is refused.

#include "admin/net/NetBaseUTI.h"

#include "netbase/commandes/FichierCommandes.h"

namespace RS_FichierBaseUTI {
CV_RESOURCESTRING(FichierBaseUTI, SMauvaisProduit, "Fichier profils avec mauvais nom de produit")
} // namespace RS_FichierBaseUTI

inline constexpr Word SignatureFichierProfils = 341;
// The kind of product a ".profils" file is, as a probe reports it.
inline constexpr Byte ProduitBaseUtilisateur = 5;
inline constexpr Byte ProduitOB = 4;

class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter
{
    CV_CLASSE(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)

    TNetFormatterBaseUtilisateurs(TStream* AFlux, TFichierNetBase* AFichier)
        : TNetDatabaseFormatter(TEncoding::UTF8(), AFlux, AFichier)
    {
    }
    Word Signature() const override { return SignatureFichierProfils; }
    Byte Produit() const override { return ProduitBaseUtilisateur; }
    // The generic header and settings, then the writer's product.
    Ref<IResultat> LireEnteteMonoFichier(IConstructeurSquelette* AConstructeur, bool AEnteteSeulement) override;
};

class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass
{
    CV_CLASSE(TListeNetFormatterClassBaseUtilisateurs, TListeNetFormatterClass)

    TListeNetFormatterClassBaseUtilisateurs();
};

class TNetFichierParametresUtilisateurs : public TFichierNetBaseCommandes
{
    CV_CLASSE(TNetFichierParametresUtilisateurs, TFichierNetBaseCommandes)

    explicit TNetFichierParametresUtilisateurs(TNetBase* ANetBase)
        : TFichierNetBaseCommandes(ANetBase, QStringLiteral(".profils"), Nouveau<TListeNetFormatterClassBaseUtilisateurs>())
    {
    }

    // The file holds enciphered passwords: it is made readable by its owner
    // alone (0600), in a folder of its own made 0700 when it has to be
    // created; every later write keeps those permissions.
    Ref<IResultat> Creer(TypeModeOuvertureFichier AMode) override;

    // The password-entry settings: written always, read from files above
    // 4.0.1 only (older ones keep the defaults).
    Ref<IResultat> LireParametres(TNetDatabaseFormatter* AFormateur, Int64 ATaille) override;
    Ref<IResultat> EcrireParametres(TNetDatabaseFormatter* AFormateur) override;
};
