#pragma once
// The table with a cursor: a current-article manager remembers one article
// as current, keeps a copy of its record in a window record, moves by rank
// along an index or by key, and saves and restores positions on a stack.
// The manager keeps the window in step when the current article is
// modified, deleted or rolled back. Every cursor operation leaves its
// outcome in the table's last status and in the per-thread copy.
//
// Tables are made with Nouveau<>: the manager is created by the virtual
// CreerGestionCourant once the table is constructed.

#include "core/xi/IndexXi.h"

class TXiCourant;

// Saved current numbers.
struct TypePile
{
    QList<Cardinal> FItems;
    Integer FCount = 0;

    void Add(Cardinal AValeur)
    {
        if (FItems.isEmpty())
            FItems.resize(10);
        else if (FCount == FItems.size())
            FItems.resize(FCount + FCount / 2 + 1);
        FItems[FCount++] = AValeur;
    }
    Cardinal Remove() { return FItems[--FCount]; }
    void Init() { FCount = 0; }
};

class TGestionCourant_ : public TObject
{
    CV_CLASSE(TGestionCourant_, TObject)

    explicit TGestionCourant_(TXiCourant* AXi);
    ~TGestionCourant_() override;
    TGestionCourant_(const TGestionCourant_&) = delete;
    TGestionCourant_& operator=(const TGestionCourant_&) = delete;

    bool Acceder(Cardinal ANumero);
    bool AccederParRang(TIndexXi* AIndex, Integer ARang);
    bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
    bool AccederAuDernier(TIndexXi* AIndex);
    bool Avancer(TIndexXi* AIndex);
    bool Reculer(TIndexXi* AIndex);
    // Lands on the first article whose key is not below the window's; the
    // status tells an exact hit (1) from a greater key (2) or none (0).
    Integer Chercher(TIndexComparaison_* AIndex);
    // Creates an article from the window and makes it current; 0 when refused.
    [[nodiscard]] Cardinal CreerEtAcceder();
    // Reloads the current article, dropping the window's edits.
    bool AnnulerModifications();
    void Sauver() { FPileSauvegarde.Add(FNumeroArticleCourant); }
    bool Restaurer();

    void* Fenetre() const { return FPointeurFenetre; }
    Cardinal NumeroCourant() const { return FNumeroArticleCourant; }
    TIndexXi* IndexCourant() const { return FIndexCourant; }

protected:
    friend class TXiCourant;
    // Loads a number: the window takes its record, or is cleared.
    bool Charger(Cardinal ANumero);
    void OublierIndex() { FIndexCourant = nullptr; }
    void Ecrire(Integer AStatut);

    TypePile FPileSauvegarde;
    TXiCourant* FXi;
    TIndexXi* FIndexCourant = nullptr;
    Cardinal FNumeroArticleCourant = 0;
    void* FPointeurFenetre = nullptr;
};

template <class T>
class TGestionCourant : public TGestionCourant_
{
public:
    explicit TGestionCourant(TXiCourant* AXi) : TGestionCourant_(AXi) {}
    T& Contenu() const { return *static_cast<T*>(FPointeurFenetre); }
};

class TXiCourant : public TCustomXi
{
    CV_CLASSE(TXiCourant, TCustomXi)

    explicit TXiCourant(const TypeDescriptionEnregistrement& ADescription) : TCustomXi(ADescription) {}
    ~TXiCourant() override;

    void Initialiser() override;

    // nil here; the typed tables make theirs.
    virtual TGestionCourant_* CreerGestionCourant() { return nullptr; }
    TGestionCourant_* GestionCourant() const { return FGestionCourant; }

    [[nodiscard]] bool SupprimerArticle(Cardinal ANumero) { return SupprimerArticles({ANumero}); }

    [[nodiscard]] Cardinal CreerArticle(const void* AEnregistrement) override;
    [[nodiscard]] bool ModifierArticle(Cardinal ANumero, const void* ANouvelEnregistrement) override;
    [[nodiscard]] bool SupprimerArticles(const TCardinalDynArray& ANumeros) override;
    void AnnulerTransaction() override;
    void Vider() override;

private:
    TGestionCourant_* FGestionCourant = nullptr;
};
