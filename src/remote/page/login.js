// The login page: sends the password as JSON and goes to the page once the session cookie is set.
"use strict";

document.addEventListener("DOMContentLoaded", async () => {
    const form = document.getElementById("login");
    const message = document.getElementById("message");
    const button = document.getElementById("submit");
    form.addEventListener("submit", async (event) => {
        event.preventDefault();
        button.disabled = true;
        message.textContent = text("checking");
        try {
            const answer = await fetch("/api/v1/login", {
                method: "POST",
                headers: {"Content-Type": "application/json"},
                body: JSON.stringify({password: document.getElementById("password").value}),
                credentials: "same-origin",
            });
            if (answer.ok) {
                location.assign("/");
                return;
            }
            if (answer.status === 429)
                message.textContent = text("wait").replace("%1", answer.headers.get("Retry-After") || "1");
            else if (answer.status === 401)
                message.textContent = text("wrongPassword");
            else
                message.textContent = text("loginFailed");
        } catch (error) {
            message.textContent = text("noAnswer");
        }
        button.disabled = false;
    });
    try {
        const answer = await fetch("/api/v1/language", {cache: "no-store"});
        chooseLanguage((await answer.json()).prefix);
    } catch (error) {
        chooseLanguage("EN_");
    }
    applyTexts();
    document.body.dataset.ready = "true";
});
